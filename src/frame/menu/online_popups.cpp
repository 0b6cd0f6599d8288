/*
 * Builds the four pop-ups of the menu's online features: the leaderboard, the entry of a username,
 * the waiting sign and the message box. The builders give the menu handles to the roots and to the
 * parts it fills in or reads later, and taps go back to the menu's methods or dismiss the pop-up.
 * They depend on one another through the menu: the username field looks at the waiting and message
 * pop-ups on each update to decide whether it may take input.
 */
#include "engine/ui/numerals.h"
#include "frame/localization/localization_manager.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/leaderboard_list.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"

namespace trellis::menu {
namespace {

const Vec2 kRowSize{720, 56};
// Rows are 56 high, so this leaves 7 units between them. Row 2, for example, is centred at 260 - 2
// * 63 = 134.
constexpr float kRowPitch = 63;
constexpr float kRowsX = 150;
constexpr float kFirstRowY = 260;
// The picture column and the rows share the card: a picture 276 wide spans -516 to -240, and the
// rows begin at 150 - 360 = -210.
constexpr float kPictureX = -378;
// The number of colours also decides how many of the top rows get a medal.
constexpr std::array kMedalColors{art::kGold, art::kSilver, art::kWoodLight};

// Keeps the keyboard from a field while something lies over it.
class FieldGuard : public Component {
public:
    explicit FieldGuard(GameController_Menu& menu) : menu_(menu) {}

    void OnUpdate() override {
        // Both the field and the two pop-ups below are reached through the menu's handles, so all
        // three must be set before the first update.
        TextInput& field = *menu_->usernameInput;
        field.interactable = !menu_->waitPop->IsActive() && !menu_->popInfo->IsActive();
        // Selecting on each update gives the field the keyboard without a tap, and gives it back
        // once the covering pop-up has closed.
        if (field.interactable) field.Select();
    }

private:
    Handle<GameController_Menu> menu_;
};

// A dot that hops, a little later than the one before it.
class WaitingDot : public Component {
public:
    explicit WaitingDot(int place) : place_(static_cast<float>(place)) {}

    void OnUpdate() override {
        // A full turn takes about 1.05 real seconds, and each dot follows the one before it by 0.8
        // / 6, or about 0.13 seconds. The negative half of the wave is cut off below, so a dot
        // rests at 28 for half of the time and otherwise rises to at most 62.
        const auto wave = static_cast<float>(std::sin(Time().RealNow() * kRadiansPerSecond - place_ * kLag));
        RectTransform::Of(object).SetAnchoredPosition(
            {place_ * kPitch, kRestY + kHop * std::max(wave, 0.0f)});
    }

private:
    static constexpr float kPitch = 76, kRestY = 28, kHop = 34, kRadiansPerSecond = 6, kLag = 0.8f;

    float place_;
};

// Makes one line of the list and returns its parts for LeaderboardList to keep. `cell` is changed
// step by step and used for three labels, so a setting made for one carries over to the next.
LeaderboardList::Row AddRow(Object& list, int index) {
    const Vec2 at = InReadingOrder({kRowsX, kFirstRowY - kRowPitch * static_cast<float>(index)});
    const Shape face{.radius = 20, .bottom = Rgb(0xEEE4E0), .border = 3, .borderColor = art::kPanelShade};
    Object& row = AddRect(list, "Row", {at, kRowSize}).object;
    Image& background = row.Add<Image>(face);

    const Vec2 rankAt = InReadingOrder({-312, 0});
    if (index < std::ssize(kMedalColors)) {
        AddRect(row, "Medal", {rankAt, Vec2(50)}).object.Add<Image>(art::KeyShape(kMedalColors[index]));
    }
    art::LabelOptions cell{.at = rankAt, .size = {80, 52}, .textSize = 34, .color = art::kTextDark};
    // Made with AddText although it has no key, so that it is localized; the score below copies
    // its direction and font.
    Text& rank = AddText(row, "", cell);
    rank.text = Numeral(index + 1);

    // A name runs as its own letters do, whatever the language.
    cell.at = InReadingOrder({-42, 0});
    cell.size.x = 440;
    cell.alignment = LocalizationManager::IsRightToLeft() ? Alignment::Right : Alignment::Left;
    Text& username = art::Label(row, "", cell);

    cell.at = InReadingOrder({266, 0});
    cell.size.x = 144;
    // The score is aligned away from the name, towards the outer end of the row.
    cell.alignment = Mirrored(cell.alignment);
    cell.color = art::kNavy;
    Text& score = art::Label(row, "", cell);
    // The score label comes from art::Label and is not localized, so it takes these from the rank
    // to match the numerals beside it.
    score.rightToLeft = rank.rightToLeft;
    score.font = rank.font;
    return {background, rank, username, score};
}

void BuildLeaderboard(Object& canvas, GameController_Menu& menu) {
    const art::PopupParts popup = AddPopup(
        canvas, "menu.leaderboard", {.name = "Leaderboard", .size = {1110, 740}, .color = art::kOrange});
    RectTransform::Of(popup.card).SetAnchoredPosition({0, -18});
    auto& list = AddGroup(popup.card, "List").Add<LeaderboardList>();
    for (int i = 0; i < LeaderboardList::kRows; ++i) list.rows[i] = AddRow(list.object, i);
    // The picture and the name below are left empty, for the game whose scores are shown.
    list.gamePicture = art::Icon(popup.card, {}, {.at = InReadingOrder({kPictureX, 150}), .size = 276});
    list.gameName = AddText(popup.card, "",
                            {.at = InReadingOrder({kPictureX, -56}),
                             .size = {280, 120},
                             .textSize = 50,
                             .color = art::kNavy,
                             .wrap = true});
    art::Icon(popup.card, "icons/trophy", {.at = InReadingOrder({kPictureX, -226}), .size = 200});
    AddCloseButton(popup);
    menu.lbPanel = popup.root;
    menu.lbList = list;
}

void BuildUsernamePopup(Object& canvas, GameController_Menu& menu) {
    const art::PopupParts popup =
        AddPopup(canvas, "menu.username.title", {.name = "UsernamePopup", .size = {940, 460}});
    AddParagraph(popup.card, "menu.username.text", {0, 90}, {800, 130});
    TextInput& field = art::InputField(popup.card, Localized("menu.username.hint"),
                                       {.name = "username", .at = {0, -56}, .size = {700, 104}});
    // The keyboard's submit and the OK button lead to the same method; only the button goes
    // through OnTap and its sound.
    field.onSubmit.Connect(menu, [&menu] { menu.OnSetUsername(); });
    OnTap(AddOkButton(popup.card, "username.ok"), [&menu] { menu.OnSetUsername(); });
    AddCloseButton(popup);
    // The guard is added before `usernameInput` is set below, which works because it reads the
    // menu's handles only when it updates.
    popup.root.Add<FieldGuard>(menu);
    menu.popUsername = popup.root;
    menu.usernameInput = field;
}

void BuildWaitingPopup(Object& canvas, GameController_Menu& menu) {
    const art::PopupParts popup =
        art::Popup(canvas, "", {.name = "WaitPopup", .size = {500, 270}, .titled = false});
    for (int i = 0; i < 4; ++i) {
        // WaitingDot overwrites the dot's own position on each update, so the row is placed by the
        // parent group. Four dots at a pitch of 76 span 228 units between centres, and starting at
        // -114 centres them.
        Object& dot = AddRect(AddGroup(popup.card, "Place", {-114, 0}), "Dot", {.size = Vec2(54)}).object;
        dot.Add<Image>(art::KeyShape(art::PlayColor(i)));
        dot.Add<WaitingDot>(i);
    }
    AddParagraph(popup.card, "menu.wait", {0, -58}, {420, 80});
    // A server that is slow to answer need not hold the player.
    AddCloseButton(popup, [&menu] { menu.LeaveWait(); });
    menu.waitPop = popup.root;
}

void BuildInfoPopup(Object& canvas, GameController_Menu& menu) {
    const art::PopupParts popup =
        art::Popup(canvas, "", {.name = "InfoPopup", .size = {900, 340}, .titled = false});
    art::Icon(popup.card, "icons/thinking-face", {.at = InReadingOrder({-312, 18}), .size = 180});
    // Has no key, because the menu writes the message through `infoTxt`.
    menu.infoTxt = AddParagraph(popup.card, "", {106, 22}, {600, 220}, Alignment::Left);
    OnTap(AddOkButton(popup.card, "info.ok"), [&root = popup.root] { art::Dismiss(root); });
    menu.popInfo = popup.root;
}

}  // namespace

// Call this before the first update of the username pop-up, whose FieldGuard uses the handles set
// by the last two builders.
void BuildOnlinePopups(Object& canvas, GameController_Menu& menu) {
    BuildLeaderboard(canvas, menu);
    BuildUsernamePopup(canvas, menu);
    BuildWaitingPopup(canvas, menu);
    BuildInfoPopup(canvas, menu);
}

}  // namespace trellis::menu
