#include "games/action/forest_defence/interface.h"

#include "art/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "frame/buttons/hand_marker.h"
#include "frame/buttons/hover_button.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_builder.h"
#include "frame/hud/move_demo.h"
#include "frame/localization/localize_text.h"
#include "games/action/forest_defence/scene_components.h"

namespace trellis::ForestDefenseGame {
namespace {

using namespace art;
using Controller = GameController_ForestDefence;

// Below the HUD, whose home button stays within reach.
constexpr int kSortingOrder = 5;
// The hints stand at the foot of the screen, below the ring at the ranger's feet, and the picture of the
// move beside the ring of the right lane.
constexpr float kHintY = -384;
constexpr float kBesideTheRings = 400;
constexpr float kTipSeconds = 9;
// The level's banner, from the screen's middle, and its size beside that of other games.
constexpr float kBannerY = 300;
constexpr float kBannerScale = 0.7F;
constexpr const char* kTipTag = "Tip";

// Shows its hint for a while, in place of any other.
class Tip : public Component {
public:
    Tip(Object& hint, float delay) : hint_(hint), delay_(delay) {}

    void OnStart() override { Run(Show()); }

private:
    Sequence Show() {
        co_await Seconds(delay_);
        for (Object* other : GetWorld().FindAllWithTag(kTipTag)) Dismiss(*other);
        hint_.SetActive(true).tag = kTipTag;
        co_await Seconds(kTipSeconds);
        Dismiss(hint_);
        object.Destroy(1);
    }

    Object& hint_;
    float delay_;
};

Template TipOf(HudCanvas& hud, const char* key, const char* icon, float delay = 0) {
    return [&hud, key, icon, delay](Object& tip) {
        Object& hint = AddHint(hud, key, {.icon = icon, .at = {130, kHintY}, .width = 860});
        hint.SetParent(AddCanvas(tip, "Canvas", kSortingOrder).object);
        tip.Add<Tip>(hint, delay);
    };
}

// Down, up and level, as the first three monsters ask.
void ShowSwipes(float seconds, platform::BodyIntent& body) {
    constexpr float kSwipeSeconds = 1.5F;
    constexpr std::array kRises{-230.F, 230.F, 0.F};
    const float rise = kRises[static_cast<std::size_t>(seconds / kSwipeSeconds) % kRises.size()];
    const bool windingUp = Repeat(seconds, kSwipeSeconds) < kSwipeSeconds / 2;
    body.rightArm = {.fromShoulder = windingUp ? Vec2(-60, -rise) : Vec2(280, rise),
                     .speed = windingUp ? 900.F : 2600.F};
}

void BuildCounter(Controller& game, HudCanvas& hud) {
    game.scoreText = AddHudCounter(hud, "Apples", "icons/red-apple", kGreenDark).object;
}

void BuildBanner(Controller& game) {
    // Just under the level's banner, and smaller, so that the two read as one heading above the lanes' far
    // end, and gone before the first monsters of the level are halfway down; it grows in from half its size,
    // so that it never shows tiny beside the level's.
    Object& banner = AddRect(*game.gameCanvas, "Banner", {{0, kBannerY - 72}}).object.SetActive(false);
    Localize(Title(banner, "", {.name = "Text", .size = {900, 70}, .textSize = 56}));
    banner.Add<Animator>().AddState(
        AnimationClip("LevelUp", 1.8F)
            .Scale(
                "",
                {{0, Vec3(0.5F)}, {0.2F, Vec3(1.1F)}, {0.35F, Vec3(1)}, {1.5F, Vec3(1)}, {1.8F, Vec3(0)}}));
    game.levelUpCanvas = banner;
}

void BuildPausePanel(Object& canvas, Controller& game) {
    const PopupParts popup = Popup(canvas, "", {.name = "Pause", .size = {720, 340}, .color = kGreen});
    Localize(*popup.title, "forest.paused");
    const auto button = [&](const char* name, const char* icon, float x, Color color) -> Button& {
        return RoundButton(popup.card, icon,
                           {.name = name, .at = {x, -25}, .size = Vec2(150), .color = color});
    };
    Button& sound = button("sound", "icons/speaker-high-volume", -220, kBlue);
    OnHoverOrTap(sound, [&toggle = sound.object.Add<FDGToggleSound>()] { toggle.ToggleSound(); });
    Button& tips = button("tips", "icons/light-bulb", 220, kBlue);
    OnHoverOrTap(tips, [&toggle = tips.object.Add<FDGToggleState>()] { toggle.ToggleState(); });
    Button& resume = button("resume", glyph::kPlay, 0, kGreen);
    auto& message = resume.object.Add<FDGButtonFunction>();
    message.mouseDownFunction = "Unpause";
    OnHoverOrTap(resume, [&message] { message.ExecuteMouseDown(); });
    popup.root.Add<FDGSelectButton>().selectedButton = resume.object;
    AddHandMarker(popup.root);
    game.pauseCanvas = popup.root;
}

}  // namespace

void BuildInterface(Controller& game, HudCanvas& hud) {
    Object& scene = game.object.SceneRoot();
    Object& canvas = AddCanvas(scene, "Interface", kSortingOrder).object;
    game.gameCanvas = AddRect(canvas, "Play").Stretch().object.SetActive(false);
    BuildCounter(game, hud);
    BuildBanner(game);
    // High, just under the HUD's top row, and small: the monsters come down the lanes' middle while it shows.
    hud._lvlText->rect.SetAnchoredPosition({0, kBannerY});
    hud._lvlText->object.SetLocalScale(kBannerScale);
    BuildPausePanel(canvas, game);

    Object& howTo = scene.AddChild("HowTo").SetActive(false);
    MoveDemo& demo = AddMoveDemo(hud, "forest.swipe", "icons/up-right-arrow", ShowSwipes);
    Object& demoHint = *demo.object.Parent()->Parent();
    RectTransform::Of(demoHint).SetAnchoredPosition({0, kHintY});
    demo.KeepAside(kBesideTheRings);
    howTo.Add<Tip>(demoHint, 0.F);
    game.btns = {howTo};
    game.startTip = TipOf(hud, "forest.catch", "icons/red-apple", kTipSeconds);
    game.missTip = TipOf(hud, "forest.miss", "icons/down-right-arrow");
    game.streakTip = TipOf(hud, "forest.star", "icons/rainbow");
    game.loseTip = TipOf(hud, "forest.passed", "icons/left-right-arrow");
}

}  // namespace trellis::ForestDefenseGame
