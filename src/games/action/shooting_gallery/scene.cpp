/*
 * Puts together the scene of the chosen level and supplies the game's entry. BuildScene makes the
 * controller first, because the frame, the galleries and both guns are attached to it. Each gun is
 * built inactive, to be switched on when the game starts, and has a Magazine that follows its
 * shots and reloads by event. The gun's two prefabs make short-lived objects that play an effect
 * and vanish.
 */
#include "art/effects.h"
#include "art/motion.h"
#include "art/shapes.h"
#include "art/sight.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "frame/opening_hint.h"
#include "games/action/shooting_gallery/booth.h"
#include "games/action/shooting_gallery/gallery.h"
#include "games/action/shooting_gallery/gun.h"
#include "tracking/aiming.h"

namespace trellis::Shooter {
namespace {

using namespace art;

constexpr float kSightRadius = 0.6F;
// Nearer to the camera, which stands at z -10, than the guns, which are built at 0.
constexpr float kEffectZ = -2;

// Plays an effect where its object starts, and goes.
class Flash : public Component {
public:
    using Effect = void (*)(Object&, Vec3);

    explicit Flash(Effect effect) : effect_(effect) {}

    void OnStart() override {
        effect_(object, {Vec2(object.Position()), kEffectZ});
        object.Destroy();
    }

private:
    Effect effect_;
};

// The shots that are left, as pellets under the sight. An empty sight is faint until they have come back.
class Magazine : public Component {
public:
    Magazine(Gun& gun, SpriteRenderer& sight) : sight_(sight) {
        for (int i = 0; i < Gun::kShotsPerLoad; ++i) {
            // Five pellets 24 degrees apart run from 222 to 318, an arc centred on 270, with a
            // radius of 1.8 * 0.6 = 1.08.
            const Vec2 at = shapes::OnCircle(222 + 24.F * static_cast<float>(i)) * (1.8F * kSightRadius);
            // The pellets have to be the first children and in this order, since Spend and Refill
            // use left_ as a child index.
            auto& pellet =
                object.AddChild("Shot", {at, 0}).Add<SpriteRenderer>("shooting/pellet", kSightOrder);
            pellet.size = Vec2(0.34F);
        }
        gun.fired.Connect(*this, [this] { Spend(); });
        gun.reloading.Connect(*this, [this] { Run(Refill()); });
    }

private:
    void Spend() {
        PlaySound(*this, sound::kShot);
        Kick(sight_);
        // The last pellet shown is child left_ - 1, so the first shot of a full load hides child
        // 4. The check keeps the index from falling below 0.
        if (left_ > 0) PopOut(object.Child(--left_), Afterwards::Hide);
        if (left_ == 0) tween::Fade(sight_, 0.35F, 0.3F);
    }

    Sequence Refill() {
        while (left_ < Gun::kShotsPerLoad) {
            // 2 / 5 = 0.4 s for each pellet, so the magazine is full again when the gun's reload
            // wait of 2 s is over.
            co_await Seconds(Gun::kReloadSeconds / Gun::kShotsPerLoad);
            PopIn(object.Child(left_++));
        }
        tween::Fade(sight_, 1, 0.2F);
    }

    // A plain reference, so the sight must live as long as the magazine; BuildGun puts both under
    // the same parent.
    SpriteRenderer& sight_;
    int left_ = Gun::kShotsPerLoad;
};

Object& BuildGun(Object& scene, bool right) {
    Object& object = scene.AddChild(right ? "Gun" : "GunL", {right ? 3 : -3, -3, 0}).SetActive(false);
    auto& gun = object.Add<Gun>();
    gun.isR = right;
    gun.reloadSfx = AddSound(object, sound::kReload);
    // The prefabs are functions that dress a new object. The inner lambdas capture nothing, which
    // lets them convert to the plain function pointer that Flash keeps.
    gun.MuzzlePrefab = [](Object& muzzle) {
        muzzle.Add<Flash>([](Object& any, Vec3 at) { PlayShockWave(any, at, 1.5F); });
    };
    gun.BulletPrefab = [](Object& bullet) {
        bullet.Add<Flash>([](Object& any, Vec3 at) { PlayHit(any, at); });
    };
    SpriteRenderer& sight = AddSight(object, kSightRadius, right ? Rgb(0x40FFE0) : kWhite);
    sight.object.Parent()->AddChild("Magazine").Add<Magazine>(gun, sight);
    return object;
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    auto& game = scene.AddChild("Controller").Add<GameController_Shooter>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = StarsOf(kLevels), .music = music::kFairground, .musicVolume = 0.6F});
    AddOpeningHint(hud, "shooting.aim", {.icon = "icons/bullseye", .at = {60, -375}, .width = 680}, 0);
    // Small, because they set out from among the targets.
    hud.pointPrefab = [build = hud.pointPrefab](Object& point) {
        // The capture holds the prefab that the frame had set. Calling hud.pointPrefab here
        // instead would call this lambda again, without end.
        build(point);
        point.SetLocalScale(0.55F);
    };

    scene.AddChild("Camera", {0, 0, -10})
        .Add<Camera>(CameraOptions{.orthographic = true,
                                   .orthographicSize = 5.4F,
                                   .minAspect = 1.5F,
                                   .farClip = 30,
                                   .clear = ClearMode::Color});
    scene.AddChild("Neck", {0, 1.6F, 0}).Add<ReachFit>(ReachOptions{.armLength = 7});
    BuildBooth(scene, level);
    // StartGame makes the same even-or-odd test to choose between sets and a single gallery, so
    // the two have to change together.
    BuildGalleries(scene, game, level, ChosenLevel() % 2 == 0);
    game.gun = BuildGun(scene, true);
    game.gunL = BuildGun(scene, false);
}

}  // namespace

GameEntry Entry() {
    return {.levels = kLevels.size(),
            .bodyParts = {BodyPart::LeftArm, BodyPart::LeftHand, BodyPart::RightArm, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::Shooter
