/*
 * Builds the page of a chosen game as a hidden card and connects its widgets to a GamePanel.
 * BuildGamePanel creates the card and the panel, and the helpers then add the columns and store
 * the handles that the panel writes to later. Name, description and record start empty because
 * GamePanel::Open fills them in. The buttons call back into the panel or, for the leaderboard,
 * into the menu.
 */
#include "engine/ui/layout_group.h"
#include "frame/localization/localization_manager.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/game_panel.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"

namespace trellis::menu {
namespace {

// GamePanel::LightBodyParts looks its images up by these parts, so a part that a game uses must be
// listed here. The array's size is written out and has to grow with the list.
constexpr std::array<std::pair<BodyPart, const char*>, 10> kBodySprites{
    {{BodyPart::Head, "body/head"},
     {BodyPart::Torso, "body/torso"},
     {BodyPart::LeftArm, "body/left_arm"},
     {BodyPart::RightArm, "body/right_arm"},
     {BodyPart::LeftHand, "body/left_hand"},
     {BodyPart::RightHand, "body/right_hand"},
     {BodyPart::LeftLeg, "body/left_leg"},
     {BodyPart::RightLeg, "body/right_leg"},
     {BodyPart::LeftFoot, "body/left_foot"},
     {BodyPart::RightFoot, "body/right_foot"}}};

// The panel has three columns: the picture above the record, the description above the buttons, the body.
const Vec2 kPanelSize{1400, 580};
// The columns span -664 to -336, -308 to 372 and 400 to 668, which leaves gaps of 28 between them
// inside a panel that reaches from -700 to 700. Changing one width means moving its neighbours.
constexpr float kPictureX = -500;
constexpr float kTextX = 32;
constexpr float kTextWidth = 680;
constexpr float kBodyX = 534;
constexpr float kPictureColumnWidth = 328;

Text& AddRecordLine(Object& card, float y, const Sprite& icon, Color color) {
    Object& line = art::Panel(card, {.name = "Record",
                                     .at = InReadingOrder({kPictureX, y}),
                                     .size = {kPictureColumnWidth, 84},
                                     .color = art::kPanelShade,
                                     .radius = 26,
                                     .flat = true})
                       .object;
    // Measured from the line's middle, the icon covers -157 to -107 and the text -94 to 158,
    // within a half width of 164.
    art::Icon(line, icon, {.at = InReadingOrder({-132, 0}), .size = 50, .color = color});
    // As large as the column lets it be, to read from three metres.
    return AddText(line, "",
                   {.at = InReadingOrder({32, 1}),
                    .size = {252, 76},
                    .textSize = 40,
                    .color = art::kTextDark,
                    .alignment = Alignment::Left});
}

void AddPictureColumn(Object& card, GamePanel& panel) {
    Image& picture =
        art::Icon(card, {}, {.at = InReadingOrder({kPictureX, 90}), .size = kPictureColumnWidth});
    // The picture starts without a sprite; the tile sets it when the object is enabled. Its title
    // stays unset, as the name has its own text in the next column.
    picture.object.Add<ChosenGameTile>().picture = picture;
    // The two lines are 84 high with centres 94 apart, which leaves 10 between them.
    panel.highScoreTxt = AddRecordLine(card, -132, art::glyph::kTrophy, art::kOrange);
    panel.playtimeTxt = AddRecordLine(card, -226, art::glyph::kClock, art::kBlue);
}

void AddTextColumn(Object& card, GamePanel& panel) {
    panel.gameNameTxt = AddText(card, "",
                                {.name = "Name",
                                 .at = InReadingOrder({kTextX, 208}),
                                 .size = {kTextWidth, 116},
                                 .textSize = 80,
                                 .color = art::kNavy,
                                 .alignment = Alignment::Left});
    // The name ends at y 150, where this box begins; it reaches down to -120, and the buttons
    // start at -138. A taller box would run into one of them.
    panel.infoTxt = AddText(card, "",
                            {.name = "Info",
                             .at = InReadingOrder({kTextX, 15}),
                             .size = {kTextWidth, 270},
                             .textSize = 38,
                             .color = art::kCharcoal,
                             .alignment = Alignment::TopLeft,
                             .wrap = true,
                             .medium = true});
}

void AddButtonRow(Object& card, GamePanel& panel) {
    Object& row = AddRect(card, "Buttons", {InReadingOrder({kTextX, -194}), {kTextWidth, 112}}).object;
    auto& layout = row.Add<HorizontalLayoutGroup>(28.0f);
    // Both settings go together: in a right-to-left language the start button comes first from the
    // right, and the row is packed to that side. The direction is read once, when the row is
    // built.
    layout.reverseArrangement = LocalizationManager::IsRightToLeft();
    layout.childAlignment = layout.reverseArrangement ? Alignment::Right : Alignment::Left;
    panel.buttonRow = row;

    // The three buttons and two gaps take 370 + 28 + 112 + 28 + 112 = 650 of the row's 680, so
    // there is no room for a fourth.
    Button& start =
        AddPill(row, "menu.start", {.name = "start", .size = {370, 112}, .icon = art::glyph::kPlay});
    start.object.Add<art::Throb>(0.025f);
    // The reference is to the component on the card, not to a local object, so it outlasts this
    // function. The panel has to live as long as its buttons can be tapped.
    OnTap(start, [&panel] { panel.OnStartGameBtn(); });
    OnTap(art::RoundButton(row, art::glyph::kHelp, {.name = "help", .size = Vec2(112), .color = art::kBlue}),
          [&panel] { panel.OnHelpBtn(); });
    OnTap(art::RoundButton(row, art::glyph::kTrophy,
                           {.name = "leaderboard", .size = Vec2(112), .color = art::kOrange}),
          [] { GameController_Menu::_instance->OnLB_Btn(); });
}

// The figure is seen from behind, its hair and no face: the player's right is on the right, as in the camera
// picture, and reads as its right too.
void AddBodyDiagram(Object& card, GamePanel& panel) {
    Object& well = art::Panel(card, {.name = "Body",
                                     .at = InReadingOrder({kBodyX, 0}),
                                     .size = {268, 508},
                                     .color = art::kNavy,
                                     .radius = 36,
                                     .flat = true})
                       .object;
    AddText(well, "menu.bodyParts", {.at = {0, 206}, .size = {236, 60}, .textSize = 32});
    // One placement serves the base and every part, so the sprites must share one frame to fit
    // over each other. It spans y -215 to 155, below the heading, which ends at 176.
    const Placement figure{.position = {0, -30}, .size = {252, 370}};
    // Added before the parts, which are to lie over it.
    AddRect(well, "Base", figure).object.Add<Image>(Sprite("body/base"));
    for (const auto& [part, sprite] : kBodySprites) {
        // Kept by part, so that the panel can clear the whole figure and then fade in those the
        // game uses.
        panel.bodyParts[part] = AddRect(well, "Part", figure).object.Add<Image>(Sprite(sprite));
    }
}

}  // namespace

void BuildGamePanel(Object& stage, GameController_Menu& menu) {
    Object& card =
        art::Panel(stage, {.name = "GamePanel", .at = {0, 48}, .size = kPanelSize, .radius = 60}).object;
    // Switched off before the other components are added, so the card stays hidden until
    // GamePanel::Open shows it.
    card.SetActive(false).Add<art::Appear>();
    auto& panel = card.Add<GamePanel>();
    AddPictureColumn(card, panel);
    AddTextColumn(card, panel);
    AddButtonRow(card, panel);
    AddBodyDiagram(card, panel);
    // The menu closes this panel on each change of page, so the handle must be set before the menu
    // shows its first list.
    menu.gamePanel = panel;
}

}  // namespace trellis::menu
