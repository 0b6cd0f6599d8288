/*
 * Handles the rating pop-up: a tapped star sets the score and reveals the OK button, which reports
 * the score, closes the pop-up and, for full marks, opens the store's page.
 */
#include "frame/menu/rate.h"

#include "frame/init.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr const char* kBazaarPackage = "com.farsitel.bazaar";
constexpr const char* kBazaarRatingPage = "bazaar://details?id=com.trellisplay";
constexpr const char* kBazaarMakerPage = "bazaar://collection?slug=by_author&aid=9kiln";
constexpr const char* kMyketRatingPage = "myket://comment?id=com.trellisplay";

}  // namespace

void Rate::SetStars(int index) {
    _RateNum = index;
    // Index 2 lights stars 0 to 2 and puts out 3 and 4, so a lower choice can replace a higher
    // one.
    for (int i = 0; i < kStars; ++i) stars[i]->SetActive(i <= index);
    btn->SetActive(true);
}

void Rate::RateOK() {
    LogInfo("Rate {}", _RateNum);
    // The number counts from 0, so five stars are 4.
    if (_RateNum == kStars - 1) OpenRatingPage();
    object.SetActive(false);
    SendDesignEvent(fmt::format("Rate:{}", _RateNum));
}

void Rate::OpenRatingPage() {
    const MARKET market = Init::instance->market;
    // Leaves before the setting is written, so "rate" is stored only where a page is opened.
    if (market == MARKET::Google) return;
    Settings().SetInt("rate", 1);
    if (market == MARKET::Myket) {
        Platform().links.OpenUrl(kMyketRatingPage);
    } else {
        Platform().links.StartActivity({platform::ACTION_EDIT, kBazaarRatingPage, kBazaarPackage});
    }
}

void Rate::MoreCafe() {
    Platform().links.StartActivity({platform::ACTION_VIEW, kBazaarMakerPage, kBazaarPackage});
}

}  // namespace trellis
