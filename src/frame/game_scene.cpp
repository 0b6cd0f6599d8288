#include "frame/game_scene.h"

#include "art/widgets/effects.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetting.h"
#include "frame/hud/hud_builder.h"
#include "frame/hud/hud_readouts.h"
#include "frame/localization/localize_text.h"

namespace trellis {
namespace {

constexpr float kMusicShareAtEnd = 0.35F;

// Does for a game whatever it needs in order to start and does not do itself.
class GameStarter : public Component {
public:
    GameStarter(GameController& controller, const GameSetup& setup)
        : controller_(controller), picture_(setup.picture), takesOverModule_(setup.sceneTakesOverModule) {}

    void OnStart() override {
        if (MotionModuleV2::Instance) MotionModuleV2::Instance->ShowPicture(picture_, *this);
        if (takesOverModule_) controller_->TakeOverModule();
    }

private:
    Handle<GameController> controller_;
    PictureMode picture_;
    bool takesOverModule_;
};

// Keeps the music down while the end screen is open.
class MusicDucker : public Component {
public:
    void OnUpdate() override {
        const float wanted = HudCanvas::Instance->EndStars() ? fullVolume_ * kMusicShareAtEnd : fullVolume_;
        if (wanted != std::exchange(aimedAt_, wanted)) tween::Field(source_, source_.volume, wanted, 0.5F);
    }

private:
    AudioSource& source_ = object.Require<AudioSource>();
    const float fullVolume_ = source_.volume;
    float aimedAt_ = fullVolume_;
};

AudioSource& BuildMusic(Object& scene, const GameSetup& setup) {
    AudioSource& music = AddSound(scene.AddChild("Music"), setup.music, {.volume = setup.musicVolume});
    music.loop = true;
    music.object.Add<MusicDucker>();
    return music;
}

Object& BuildModulePlaceholder(Object& scene, const GameSetup& setup) {
    Object& placeholder = scene.AddChild("ModulePlace", setup.bodyOrigin).SetLocalScale(setup.bodyScale);
    placeholder.AddChild("Rect");
    return placeholder.SetActive(false);
}

// Keeps a hint, or the level's banner, below what the HUD shows along the screen's top, over the same stretch
// of its width: the star bar or the versus points, the game's counters, the right column and the marker of a
// change to the score, which shows now and then; and below the level's banner while that shows. Before the
// star bar shows, as in a race's first moments, a hint may stand in its place.
class BelowTheHud : public Component {
public:
    BelowTheHud(HudCanvas& hud, RectTransform& rect)
        : hud_(hud), rect_(rect), wanted_(rect.AnchoredPosition()) {}

    void OnEnable() override { Place(); }
    void OnLateUpdate() override { Place(); }

private:
    static constexpr float kGap = 10;

    void Place() {
        // A game that moves its hint moves where it would stand.
        if (rect_->AnchoredPosition() != placed_) wanted_ = rect_->AnchoredPosition();
        // A text that grows from its place, as the level's banner, stands round what it says.
        const Text* text = rect_->object.Get<Text>();
        const Vec2 half = text && rect_->Size() == Vec2(0)
                              ? text->Layout().extent / 2.F * Vec2(rect_->object.WorldScale())
                              : rect_->Size() / 2.F;
        float top = wanted_.y + half.y;
        const auto keepBelowBox = [&](Vec2 centre, Vec2 otherHalf) {
            if (centre.x - otherHalf.x < wanted_.x + half.x && wanted_.x - half.x < centre.x + otherHalf.x)
                top = std::min(top, centre.y - otherHalf.y - kGap);
        };
        const auto keepBelow = [&](Object& box, bool whenShown) {
            if (whenShown && !box.IsActive()) return;
            const RectTransform& other = RectTransform::Of(box);
            keepBelowBox(other.WorldCenter(), other.Size() / 2.F * Vec2(box.WorldScale()));
        };
        keepBelow(*hud_->starScoreUI, true);
        // A marker counts while the row that it shows under does, shown or not: it comes and goes.
        for (const Handle<Object>& marker : {hud_->_scorePlus, hud_->_scoreMinus}) {
            if (marker->Parent()->IsActiveInHierarchy()) keepBelow(*marker, false);
        }
        if (const HudReadouts* readouts = hud_->object.Get<HudReadouts>()) {
            for (const std::vector<Handle<Object>>* boxes : {&readouts->counters, &readouts->column}) {
                for (const Handle<Object>& box : *boxes) keepBelow(*box, true);
            }
            keepBelow(*readouts->versus->object.Parent(), true);
        }
        // A hint that comes while the level's banner shows waits below it rather than over it.
        // The banner's text grows from its place, round what it says.
        if (const Text& banner = *hud_->_lvlText;
            banner.object.IsActiveInHierarchy() && !banner.text.empty() && &banner.rect != &*rect_) {
            keepBelowBox(banner.rect.WorldCenter(),
                         banner.Layout().extent / 2.F * Vec2(banner.object.WorldScale()));
        }
        placed_ = {wanted_.x, top - half.y};
        rect_->SetAnchoredPosition(placed_);
    }

    Handle<HudCanvas> hud_;
    Handle<RectTransform> rect_;
    Vec2 wanted_;
    Vec2 placed_{NAN, NAN};
};

}  // namespace

HudCanvas& BuildGameFrame(GameController& controller, const GameSetup& setup) {
    Object& scene = controller.object.SceneRoot();
    controller.winLoseGame = setup.versus;
    controller.stableModule = BuildModulePlaceholder(scene, setup);
    if (!setup.music.empty()) controller.bgMusic = BuildMusic(scene, setup);
    scene.AddChild("GameStarter").Add<GameStarter>(controller, setup);

    HudCanvas& hud = BuildHud(scene, setup.stars);
    // The level's banner too, where the marker of a change under the star bar would cover it.
    hud._lvlText->object.Add<BelowTheHud>(hud, hud._lvlText->rect);
    hud.object.Require<HudReadouts>().pointsFromStart = setup.versus && setup.keepsPoints;
    hud._startText1 = AddHint(hud, setup.startText1, {.at = {-300, 200}, .width = 520});
    hud._startText2 = AddHint(hud, setup.startText2, {.at = {300, 200}, .width = 520});
    return hud;
}

Object& AddHint(HudCanvas& hud, const std::string& key, const HintOptions& options) {
    constexpr float kHeight = 116;
    constexpr float kMargin = 24;
    const float iconSize = options.icon.empty() ? 0 : 92;
    Object& hint =
        art::Panel(hud.object, {.name = key, .at = options.at, .size = {options.width, kHeight}}).object;
    Localize(art::Label(hint, "",
                        {.at = {iconSize / 2, 0},
                         .size = {options.width - iconSize - 3 * kMargin, kHeight - kMargin / 2},
                         .color = art::kTextDark,
                         .wrap = true}),
             key);
    if (iconSize > 0) {
        const Vec2 at{kMargin + iconSize / 2, 0};
        art::Icon(hint, options.icon, {.at = at, .size = iconSize, .anchor = anchor::kLeft})
            .object.Add<art::Throb>(0.1F);
    }
    hint.Add<art::Appear>();
    hint.Add<BelowTheHud>(hud, RectTransform::Of(hint));
    return hint.SetActive(false);
}

}  // namespace trellis
