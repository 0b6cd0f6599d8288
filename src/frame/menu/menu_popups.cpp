/*
 * Builds the menu's help, rating and permission pop-ups, the standing-advice banner and the
 * loading page ahead of their use. Each builder lays out its widgets, connects their taps and
 * leaves the menu or the game panel a handle to its outermost object, so that it can be shown
 * later; the rating pop-up is returned to the caller instead. Texts are given by key, and places
 * that depend on the reading direction pass through InReadingOrder.
 */
#include "art/motion.h"
#include "frame/init.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/game_panel.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"
#include "frame/menu/rate.h"

namespace trellis::menu {
namespace {

// Above the tracking module's calibration screen, which leaves the top of the screen free for it.
constexpr int kAdviceSortingOrder = 60;

void AddRatingStars(Object& card, Rate& rate) {
    constexpr float kSize = 132;
    for (int i = 0; i < Rate::kStars; ++i) {
        // The integer division makes star 2 the middle of the five, so their centres run from -288
        // to 288 in steps of 144. A right-to-left language mirrors them, which puts star 0 on the
        // right.
        const Vec2 at = InReadingOrder({static_cast<float>(i - Rate::kStars / 2) * (kSize + 12), -36});
        Object& socket =
            art::Icon(card, art::glyph::kStar,
                      {.name = fmt::format("rate:{}", i), .at = at, .size = kSize, .color = art::kSilver})
                .object;
        // The tap belongs to the socket, because the star on top of it is switched off until it is
        // chosen. `i` is captured by value, as the loop is long over when a tap comes.
        OnTap(socket.Add<Button>(), [&rate, i] { rate.SetStars(i); });
        socket.Add<art::ButtonFeedback>();
        // Ten units larger than the socket, so that it covers it. Rate::SetStars switches it on
        // and off.
        rate.stars[i] = art::Star(socket, {.size = kSize + 10}).object.SetActive(false);
        rate.stars[i]->Add<art::Appear>(0.2f);
    }
}

}  // namespace

void BuildHelpPopup(Object& canvas, GamePanel& panel) {
    const art::PopupParts popup = AddPopup(canvas, "menu.help", {.name = "HelpPopup", .size = {1090, 620}});
    Image& picture = art::Icon(popup.card, {}, {.at = InReadingOrder({-380, -4}), .size = 240});
    picture.object.Add<ChosenGameTile>().picture = picture;
    panel.helpTxt = AddParagraph(popup.card, "", {134, -4}, {720, 460}, Alignment::Left);
    // The capture binds to the pop-up's object and not to the local `popup`, which is gone by the
    // time of the tap.
    OnTap(AddOkButton(popup.card, "help.ok"), [&root = popup.root] { art::Dismiss(root); });
    panel.helpPop = popup.root;
}

Object& BuildRatePopup(Object& canvas) {
    const art::PopupParts popup =
        AddPopup(canvas, "menu.rate.title", {.name = "RatePopup", .size = {940, 440}, .color = art::kPink});
    auto& rate = popup.root.Add<Rate>();
    AddParagraph(popup.card, "menu.rate.text", {0, 96}, {820, 80});
    AddRatingStars(popup.card, rate);
    AddCloseButton(popup);

    Button& ok = AddOkButton(popup.card, "rate.ok");
    OnTap(ok, [&rate] { rate.RateOK(); });
    // Stays hidden until Rate::SetStars shows it through `rate.btn`, so no rating can be confirmed
    // before a star is tapped.
    ok.object.SetActive(false).Add<art::Appear>();
    rate.btn = ok.object;

    // MoreCafe opens a page in the Bazaar app, so builds for other markets get no such button.
    if (Init::instance && Init::instance->market == MARKET::Bazaar) {
        const art::ButtonOptions more{
            .name = "rate.more", .at = {0, -350}, .size = {360, 84}, .color = art::kBlue};
        OnTap(AddPill(popup.card, "menu.rate.more", more), [&rate] { rate.MoreCafe(); });
    }
    return popup.root;
}

void BuildPermissionPopup(Object& canvas, GameController_Menu& menu) {
    const art::PopupParts popup =
        AddPopup(canvas, "menu.permission.title", {.name = "PermissionPopup", .size = {1000, 460}});
    art::Icon(popup.card, "icons/camera", {.at = InReadingOrder({-340, 14}), .size = 220});
    AddParagraph(popup.card, "menu.permission.text", {130, 0}, {640, 290}, Alignment::Left);
    AddOkButton(popup.card, "permission.ok").onClick.Connect(menu, [&menu] { menu.OnOKPermissionPop(); });
    menu.popPermission = popup.root;
}

void BuildStandingAdvice(Object& scene, GameController_Menu& menu) {
    Object& canvas = AddCanvas(scene, "StandingAdvice", kAdviceSortingOrder).object.SetActive(false);
    Object& banner =
        art::Panel(canvas, {.at = {0, -58}, .size = {1100, 92}, .anchor = anchor::kTop, .radius = 46}).object;
    banner.Add<art::Appear>();
    // The text spans -511 to 379 and the button 400 to 536, which leaves 21 units between them.
    // Both are mirrored together, so a change to one width or place has to fit the other.
    AddText(banner, "menu.stand.text",
            {.at = InReadingOrder({-66, 1}), .size = {890, 76}, .textSize = 38, .color = art::kTextDark});
    AddPill(banner, "menu.ok", {.name = "advice.ok", .at = InReadingOrder({468, 3}), .size = {136, 64}})
        .onClick.Connect(menu, [&menu] { menu.OnOKDecs1(); });
    // The menu gets the whole canvas, which starts switched off, and not just the banner on it.
    menu.popDecs1 = canvas;
}

void BuildLoadingPage(Object& canvas, GameController_Menu& menu) {
    Object& page = AddRect(canvas, "Loading").Stretch(Vec2(-4)).object.SetActive(false);
    page.Add<Image>(Shape{.top = art::kBlue, .bottom = art::kBlueDark});
    page.Add<art::Appear>(1.0f);
    art::Icon(page, "menu/sunburst", {.at = {0, 110}, .size = 1100}).object.Add<art::Spin>(Vec3(0, 0, -20));

    Object& frame =
        art::Panel(page, {.at = {0, 110}, .size = Vec2(368), .color = art::kWhite, .radius = 54}).object;
    frame.Add<art::Appear>(0.3f);
    frame.Add<art::Sway>(Vec3(0, 0, 3), 1.4f);
    // The picture and the title are both made empty here and handed to the tile; the help pop-up's
    // tile has a picture only.
    auto& tile = page.Add<ChosenGameTile>();
    tile.picture = art::Icon(frame, {}, {.size = 340});
    tile.title = AddText(page, "", {.at = {0, -176}, .size = {1100, 130}, .textSize = art::kTitleText});
    AddText(page, "menu.loading", {.at = {0, -280}, .textSize = 52, .color = art::kYellowLight});
    menu.loadingPage = page;
}

}  // namespace trellis::menu
