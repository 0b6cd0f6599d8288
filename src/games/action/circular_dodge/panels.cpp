/*
 * Builds the gem counter and the four panels, and connects their buttons to the menu and the game
 * controller. The start panel is a plain card, while game over, settings and exit share
 * BuildSheet, which gives each a root to show or hide and a card that is animated. Showing a root
 * wakes its Sheet, which plays the entry and may stop time; MenuController::Close plays "PanelOut"
 * and hides the root afterwards. Each builder hands its objects, texts and animators to the
 * controller that drives them, so BuildPanels has to finish before either one uses them.
 */
#include "art/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/numerals.h"
#include "frame/buttons/hand_marker.h"
#include "frame/buttons/hover_button.h"
#include "frame/hud/hud_builder.h"
#include "frame/localization/localize_text.h"
#include "games/action/circular_dodge/parts.h"

namespace trellis::CircularDodge {
namespace {

using namespace art;
using Controller = GameController_CircularDodge;

// Below the HUD, whose timer and home button go on.
constexpr int kSortingOrder = 5;
constexpr float kButtonSize = 140;
constexpr const char* kGearIcon = "icons/gear";

// Brings its panel in whenever that is shown, and holds the count-down for as long.
class Sheet : public Component {
public:
    Sheet(Controller& game, Animator& animator) : game_(game), animator_(animator) {}

    // Playing "PanelIn" also takes the animator out of "PanelOut", without which
    // MenuController::Close would take the panel for one that is already leaving and ignore the
    // click. Time stops only while the level is still 0.
    void OnEnable() override {
        animator_.Play("PanelIn");
        holds_ = game_->_currentLvl == 0;
        if (holds_) Time().SetScale(0);
    }
    void OnDisable() override {
        // Goes by what OnEnable did and not by the present level, so a sheet that never stopped
        // time does not touch the scale. As the root is hidden only after "PanelOut", the
        // count-down stays held while the panel leaves.
        if (holds_) Time().SetScale(1);
    }

private:
    Handle<Controller> game_;
    Animator& animator_;
    bool holds_ = false;
};

class ShowsScores : public Component {
public:
    explicit ShowsScores(MenuController& menu) : menu_(menu) {}
    // Waits for the start because BuildStartPanel adds this component before it has made the two
    // texts that DisplayScore writes to.
    void OnStart() override { menu_.DisplayScore(); }

private:
    MenuController& menu_;
};

// `root` is what gets shown and hidden, and carries the Sheet. `card` holds the contents and the
// animator, so the closing tween scales the card alone.
struct SheetParts {
    Object& root;
    Object& card;
    Animator& animator;
};

SheetParts BuildSheet(Object& canvas, Controller& game, const char* titleKey, const PopupOptions& options) {
    const PopupParts popup = Popup(canvas, "", options);
    Localize(*popup.title, titleKey);
    AddHandMarker(popup.root);
    auto& animator = popup.card.Add<Animator>();
    // Sheet may set the time scale to 0, and in scaled time the panel's own animation would then
    // stand still.
    animator.realTime = true;
    // "PanelIn" moves nothing and serves as a state to be in. "PanelOut" swells to 1.08 at 0.3
    // seconds and is down to nothing at 0.8, before Close hides the root at kPanelOutSeconds.
    animator.AddState(AnimationClip("PanelIn", 0.1F))
        .AddState(AnimationClip("PanelOut", kPanelOutSeconds)
                      .Scale("", {{0, Vec3(1)}, {0.3F, Vec3(1.08F)}, {0.8F, Vec3(0)}}));
    popup.root.Add<Sheet>(game, animator);
    return {popup.root, popup.card, animator};
}

void AddButton(Object& parent, const char* name, const Sprite& icon, Vec2 at, Color color,
               std::function<void()> action) {
    Button& button =
        RoundButton(parent, icon, {.name = name, .at = at, .size = Vec2(kButtonSize), .color = color});
    OnHoverOrTap(button, std::move(action));
}

// Returns its picture, which the sound manager fills in.
Image& AddSwitch(Object& parent, const char* name, float x, std::function<void()> action) {
    Button& button = BlankButton(parent, {.name = name, .at = {x, 10}, .size = Vec2(190), .color = kYellow});
    OnHoverOrTap(button, std::move(action));
    // The gear only fills the place: SoundManager::OnStart puts the on or off picture here, and
    // each click on the switch sets it again.
    return Icon(button.object, kGearIcon, {.size = 124});
}

void BuildStartPanel(Object& canvas, Controller& game, MenuController& menu) {
    Object& card =
        Panel(canvas,
              {.name = "Start", .at = {-235, 200}, .size = {420, 340}, .anchor = anchor::kBottomRight})
            .object;
    card.Add<Appear>();
    card.Add<ShowsScores>(menu);
    // The two records read as the HUD's counters do: a capsule with its icon. They are of gates and gems,
    // so the last one wears the gem counter's, not the star of the score that the end screen grades.
    const auto line = [&](float y, const Sprite& icon, Color color) -> Text& {
        return Localize(Badge(
            card, "", {.name = "Record", .at = {18, y}, .size = {356, 74}, .color = color, .icon = icon}));
    };
    menu.LastScoreText = line(110, "icons/gem-stone", kTealDark);
    menu.HighScoreText = line(26, "icons/trophy", kPurpleDark);
    AddButton(card, "settings", kGearIcon, {-85, -78}, kYellow, [&menu] { menu.OpenSettingsPanel(); });
    AddButton(card, "exit", glyph::kHome, {85, -78}, kBlue, [&menu] { menu.OpenExitPanel(); });
    game.MenuPanel = card;
}

void BuildGameOverPanel(Object& canvas, Controller& game, MenuController& menu) {
    const SheetParts sheet = BuildSheet(canvas, game, "circulardodge.gameOver",
                                        {.name = "GameOver", .size = {700, 420}, .color = kRed});
    // The run's count of gates and gems, under the gem that the HUD's counter shows, not the star of the
    // play's score, which the end screen grades.
    Icon(sheet.card, "icons/gem-stone", {.at = {-120, 60}, .size = 120});
    // Left empty here, like the line for the best score below; both are handed to the controller.
    game.gameoverScoreText = Localize(
        Title(sheet.card, "", {.at = {60, 60}, .size = {220, 150}, .textSize = 130, .color = kAccent}));
    Text& best = Localize(
        Label(sheet.card, "", {.at = {0, -65}, .size = {560, 70}, .textSize = 52, .color = kTextDark}));
    auto& highlight = best.object.Add<Animator>();
    // "Default" has no movement, so the line rests until the other state is played. That one
    // starts and ends at scale 1, so its loop does not jump. States are found by name, so the
    // spelling "highlighScore" has to match wherever it is played.
    highlight.AddState(AnimationClip("Default", 1))
        .AddState(AnimationClip("highlighScore", 0.8F, Wrap::Loop)
                      .Scale("", {{0, Vec3(1)}, {0.4F, Vec3(1.15F)}, {0.8F, Vec3(1)}}));
    // The height of -210 is half the card's 420, which sets the row of buttons across its lower
    // edge. The settings panel does the same with -220 and 440.
    AddButton(sheet.card, "leave", glyph::kHome, {-210, -210}, kBlue, [&game] { game.ExitGame_Gameover(); });
    AddButton(sheet.card, "options", kGearIcon, {0, -210}, kYellow, [&menu] { menu.OpenSettingsPanel(); });
    AddButton(sheet.card, "restart", glyph::kReplay, {210, -210}, kGreen,
              [&game] { game.RestartGame_Gameover(); });
    // The root and not the card, because the Sheet that starts the entry sits on the root.
    game.GameoverPanel = sheet.root;
    game.gameoverAnimator = sheet.animator;
    game.gameoverHighScoreText = best;
}

void BuildSettingsPanel(Object& canvas, Controller& game, MenuController& menu) {
    const SheetParts sheet = BuildSheet(canvas, game, "circulardodge.settings",
                                        {.name = "Settings", .size = {720, 440}, .color = kPurple});
    // The switches' pictures have to be in place before SoundManager::OnStart, which writes to
    // both through the menu.
    menu.Sound = AddSwitch(sheet.card, "sound", -140, [&menu] { menu.ChangeSoundPref(); });
    menu.Music = AddSwitch(sheet.card, "music", 140, [&menu] { menu.ChangeMusicPref(); });
    AddButton(sheet.card, "done", glyph::kCheck, {0, -220}, kGreen, [&menu] { menu.CloseSettingsPanel(); });
    menu.SettingsPanel = sheet.root;
    menu.settingsAnimator = sheet.animator;
}

void BuildExitPanel(Object& canvas, Controller& game, MenuController& menu) {
    const SheetParts sheet =
        BuildSheet(canvas, game, "circulardodge.exit", {.name = "Exit", .size = {760, 320}});
    AddButton(sheet.card, "stay", glyph::kClose, {-130, -25}, kRed, [&menu] { menu.CloseExitPanel(); });
    AddButton(sheet.card, "yes", glyph::kCheck, {130, -25}, kGreen, [&menu] { menu.ExitApplication(); });
    menu.ExitPanel = sheet.root;
    menu.exitAnimator = sheet.animator;
}

}  // namespace

void BuildPanels(Object& scene, Controller& game, MenuController& menu) {
    Object& canvas = AddCanvas(scene, "Panels", kSortingOrder).object;
    // The HUD's canvas has to be in the scene already, since the result of the search is used
    // unchecked.
    game.ScoreText = AddHudCounter(*scene.GetInChildren<HudCanvas>(), "Gems", "icons/gem-stone", kTealDark);
    game.ScoreText->text = Numeral(0);
    BuildStartPanel(canvas, game, menu);
    BuildGameOverPanel(canvas, game, menu);
    BuildSettingsPanel(canvas, game, menu);
    BuildExitPanel(canvas, game, menu);
}

}  // namespace trellis::CircularDodge
