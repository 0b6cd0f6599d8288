/*
 * Loads, shows and replaces AdMob ads. A request discards the old ad and starts a load; when that
 * succeeds, Keep stores the ad and attaches handlers that make the same request again once the ad
 * has closed or failed to open. A load that fails leaves its slot empty until someone requests
 * again. Callbacks handed to the network go through WhileAlive, since they may come after this
 * component has gone.
 */
#include "online/admob_ad_manager.h"

#include "platform/services.h"

namespace trellis {
namespace {

using Format = platform::Admob::Format;

// Empties the slot before destroying the ad, so the slot never refers to a destroyed one. An empty
// slot is left alone.
void Discard(std::shared_ptr<platform::AdmobAd>& ad) {
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

}  // namespace

// Wraps a call so that it is dropped once the component is gone. The call may capture this,
// because the handle is tested before the call touches it.
template <class Call>
auto AdmobAdManager::WhileAlive(Call call) {
    return [self = Handle<AdmobAdManager>(*this), call](const auto&... arguments) {
        if (self) call(arguments...);
    };
}

void AdmobAdManager::OnStart() {
    LogInfo("[:::::::::::Admob] Initialize");
    // TestMode has to be set before this point. It replaces the unit in this component's own
    // settings, and just for rewarded ads.
    if (TestMode) settings_.rewardedUnit = settings_.testRewardedUnit;
    platform::Admob& sdk = *Platform().admob;
    // The callbacks change the ad slots without a lock, so they need to run on the main thread.
    sdk.DeliverEventsOnMainThread();
    // Set before initialising and before the first load, so that no ad is requested without these
    // limits.
    sdk.SetRequestConfiguration({.childDirected = true, .underAgeOfConsent = true, .maxContentRating = "G"});
    sdk.Initialize(WhileAlive([this](bool gotStatus) {
        if (!gotStatus) return ReportFailure("[:::::::::::Admob] initialization failed.");
        LogInfo("[:::::::::::Admob] initialization complete.");
    }));
    // Does not wait for the initialisation to report back.
    RequestVideoAd();
}

// The old ad goes at once, so IsVideoAdReady is false until the new one has loaded.
void AdmobAdManager::RequestVideoAd() {
    LogInfo("[:::::::::::Admob] RequestVideoAd");
    Discard(rewardedAd);
    LogInfo("Loading the rewarded ad.");
    const auto loaded = [this](const Ad& ad, const std::string& error) {
        if (ad && error.empty()) return Keep(rewardedAd, ad, "Rewarded", &AdmobAdManager::RequestVideoAd);
        ReportFailure("Rewarded ad failed to load an ad with error : " + error);
        LogInfo("[:::::::::::Admob] error");
    };
    Platform().admob->Load({Format::Rewarded, settings_.rewardedUnit, settings_.rewardedKeyword},
                           WhileAlive(loaded));
}

void AdmobAdManager::ShowVideoAd(std::function<void()> onRewardAction) {
    if (!IsVideoAdReady()) return;
    // A copy, since an ad that fails at once is replaced within this call.
    const Ad ad = rewardedAd;
    ad->Show(WhileAlive([this, onRewardAction](const platform::AdReward& reward) {
        // May be empty, as it is when AdManager calls, and calling an empty std::function would
        // throw.
        if (onRewardAction) onRewardAction();
        LogInfo("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
        SendDesignEvent("AdMob:Rewarded:IR");
    }));
    // Counts the request to show, whether or not the player goes on to earn the reward.
    SendDesignEvent("AdMob:Show:IR");
}

// OnStart loads a rewarded ad alone, so the first interstitial has to be requested before it can
// be shown. After that, each showing brings the next.
void AdmobAdManager::RequestInterstitial() {
    Discard(interstitial);
    LogInfo("Loading the interstitial ad.");
    const auto loaded = [this](const Ad& ad, const std::string& error) {
        if (ad && error.empty())
            return Keep(interstitial, ad, "Interstitial", &AdmobAdManager::RequestInterstitial);
        ReportFailure("interstitial ad failed to load an ad with error : " + error);
    };
    Platform().admob->Load({Format::Interstitial, settings_.interstitialUnit, settings_.interstitialKeyword},
                           WhileAlive(loaded));
}

void AdmobAdManager::ShowInterstitialAd(const std::function<void()>& /*onRewardAction*/) {
    if (!IsInterstitialAdReady()) return LogError("Interstitial ad is not ready yet.");
    LogInfo("Showing interstitial ad.");
    // Held by a copy for the same reason as in ShowVideoAd.
    const Ad ad = interstitial;
    ad->Show({});
}

// Serves both kinds of ad, with the slot and the request to repeat passed in. The handlers capture
// kind and reload by value, since they run long after this call has returned.
void AdmobAdManager::Keep(Ad& slot, Ad ad, std::string kind, void (AdmobAdManager::*reload)()) {
    // Comes before the move below, which leaves ad empty.
    LogInfo("{} ad loaded with response : {}", kind, ad->ResponseInfo());
    slot = std::move(ad);
    slot->onFullScreenContentClosed = WhileAlive([this, kind, reload] {
        LogInfo("{} Ad full screen content closed.", kind);
        (this->*reload)();
    });
    slot->onFullScreenContentFailed = WhileAlive([this, kind, reload](const std::string& error) {
        LogError("{} ad failed to open full screen content with error : {}", kind, error);
        (this->*reload)();
    });
}

// Where AdMob is not supported a failure is to be expected, so it is logged as information rather
// than as an error.
void AdmobAdManager::ReportFailure(const std::string& line) const {
    platform::Log(Platform().admob->IsSupported() ? platform::LogLevel::Error : platform::LogLevel::Info,
                  line);
}

}  // namespace trellis
