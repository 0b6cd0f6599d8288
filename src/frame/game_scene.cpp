#include "frame/game_scene.h"

#include "art/widgets/effects.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "frame/hud/hud_builder.h"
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

}  // namespace

HudCanvas& BuildGameFrame(GameController& controller, const GameSetup& setup) {
    Object& scene = controller.object.SceneRoot();
    controller.winLoseGame = setup.versus;
    controller.stableModule = BuildModulePlaceholder(scene, setup);
    if (!setup.music.empty()) controller.bgMusic = BuildMusic(scene, setup);
    scene.AddChild("GameStarter").Add<GameStarter>(controller, setup);

    HudCanvas& hud = BuildHud(scene, setup.stars);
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
    return hint.SetActive(false);
}

}  // namespace trellis
