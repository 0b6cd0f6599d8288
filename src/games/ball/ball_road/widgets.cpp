/*
 * Builds the road game's HUD widgets and wires them to its controller. BuildWidgets hangs the
 * progress bar and both mute buttons on the home button, and the end panel on the replay button's
 * parent, and hands the controller the objects it has to reach later. Progress is polled from the
 * controller, while the buttons work through callbacks. The HUD's home and replay buttons must
 * exist before the call, as both are dereferenced.
 */
#include "games/ball/ball_road/widgets.h"

#include "frame/buttons/hover_button.h"
#include "frame/hud/hud_canvas.h"
#include "frame/localization/localize_text.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/end_panel.h"
#include "games/ball/ball_road/game_controller_ball_road.h"

namespace trellis::BallRoad {
namespace {

using namespace art;

class StageProgress : public Component {
public:
    // Reads the controller's singleton on each update, so _instance must be set before the bar is
    // first updated.
    void OnUpdate() override { fill_.fillAmount = GameController_BallRoad::_instance->fillAmount; }

private:
    Image& fill_ = object.Require<Image>();
};

void BuildProgress(Object& parent) {
    Image& fill = ProgressBar(
        parent, {.at = {-210, 52}, .size = {240, 24}, .anchor = anchor::kBottomRight, .color = kTeal});
    fill.object.Add<StageProgress>();
    Icon(*fill.object.Parent(), "icons/chequered-flag", {.at = {146, 12}, .size = 64});
}

// The music button sits at -170 and the effects button at -262. That is 92 apart, which leaves a
// gap of 16 between buttons 76 high.
void BuildAudioButton(Object& parent, bool efx) {
    // The HUD's own round buttons, as the home button above them.
    Button& button = BlankButton(parent, {.name = efx ? "MuteEfx" : "MuteMusic",
                                          .at = {68, efx ? -262 : -170},
                                          .size = Vec2(76),
                                          .anchor = anchor::kTopLeft,
                                          .color = kBlue});
    auto& toggle = button.object.Add<AudioButton>();
    toggle.efx = efx;
    toggle.onSprite = efx ? "icons/speaker-high-volume" : "icons/musical-notes";
    toggle.offSprite = efx ? "icons/muted-speaker" : "icons/prohibited";
    toggle.spriteObject = Icon(button.object, toggle.onSprite, {.size = 48}).object;
    // The lambda keeps a reference to toggle, which belongs to the same object as the button that
    // calls it.
    button.onClick.Connect(
        toggle, [&toggle] { toggle.efx ? toggle.EfxButtonClicked() : toggle.MusicButtonClicked(); });
}

// On the end screen's card, with its button where "re" would be.
Object& BuildEndPanel(Object& card, GameController_BallRoad& game) {
    Object& root = AddRect(card, "EndPanel").object.SetActive(false);
    auto& panel = root.Add<EndPanel>();
    panel.gameManager = game;
    Object& strip = Panel(root, {.at = {0, -432}, .size = {640, 76}, .color = kPanelDark}).object;
    // Centred on -190 and 115, the labels span -295 to -85 and -65 to 295, so they stay 20 apart
    // within the strip's 640.
    panel.textStage = Localize(Label(strip, "", {.at = {-190, 2}, .size = {210, 64}}));
    panel.percentCompleted = Localize(Label(strip, "", {.at = {115, 2}, .size = {360, 64}}));
    // The stage comes first, where reading begins.
    for (const Handle<Text>& label : {panel.textStage, panel.percentCompleted})
        MirrorForLanguage(label->rect);
    Button& button = PillButton(root, "", {.name = "NextStage", .at = {150, -300}, .size = {360, 130}});
    panel.buttonText = Localize(LabelOf(button));
    OnHoverOrTap(button, [&panel] { panel.ButtonClicked(); });
    return root;
}

}  // namespace

void BuildWidgets(HudCanvas& hud, GameController_BallRoad& game) {
    // They come and go with the home button.
    game.pauseButton = hud.backBtn;
    BuildProgress(*hud.backBtn);
    BuildAudioButton(*hud.backBtn, false);
    BuildAudioButton(*hud.backBtn, true);
    game.endPanel = BuildEndPanel(*hud.replayBtn->Parent(), game);
}

}  // namespace trellis::BallRoad
