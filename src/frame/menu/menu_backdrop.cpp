#include "art/buildings.h"
#include "art/equipment.h"
#include "art/figure/figure.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/item_transition.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"

namespace trellis::menu {
namespace {

// In metres. On the home page the camera faces the host. For the other pages it walks past and looks up, so
// that they stand against the calm of the sky.
const Vec3 kHomeView{0, 1.3f, -5};
const Vec3 kFairView{0, 1.9f, 0.5f};
constexpr float kFairPitch = -10.5f;
const Vec3 kHostSpot{2.0f, 0, 0};
const Vec3 kGreenCentre{0, 0, 23};
constexpr float kGlideSeconds = 0.4f;

class CameraGlide : public Component {
public:
    explicit CameraGlide(ItemTransition& homeList) : homeList_(homeList) {}

    void OnUpdate() override {
        const float target = homeList_->Opacity() > 0 ? 0 : 1;
        progress_ = SmoothDamp(progress_, target, velocity_, kGlideSeconds, Time().Delta());
        object.SetLocalPosition(Lerp(kHomeView, kFairView, progress_));
        object.SetLocalEuler({kFairPitch * progress_, 0, 0});
    }

private:
    Handle<ItemTransition> homeList_;
    float progress_ = 0;
    float velocity_ = 0;
};

// Greets the player, and shows off now and then.
class Host : public Component {
public:
    void OnStart() override { Run(Perform()); }

private:
    Sequence Perform() {
        auto& figure = object.Require<art::Figure>();
        while (true) {
            for (const auto move : kRoutine) {
                figure.Play(move());
                co_await Seconds(kMoveSeconds);
                figure.Rest();
                co_await Seconds(kRestSeconds);
            }
        }
    }

    static constexpr std::array kRoutine{art::moves::Wave, art::moves::Dance, art::moves::Wave,
                                         art::moves::Cheer};
    static constexpr float kMoveSeconds = 2.8f;
    static constexpr float kRestSeconds = 2;
};

void BuildCamera(Object& world, ItemTransition& homeList) {
    Object& dolly = world.AddChild("Dolly", kHomeView).Add<CameraGlide>(homeList).object;
    Object& eye = dolly.AddChild("Camera");
    eye.Add<Camera>(CameraOptions{.fieldOfView = 36, .minAspect = kPageWidth / Canvas::kHeight});
    eye.Add<art::Sway>(Vec3(0, 0.5f, 0), 11.0f);
}

void BuildHostsCorner(Object& world) {
    art::BuildFigure(world, {.height = 1.7f, .at = kHostSpot + Vec3(0, 0.1f, 0), .yaw = 205})
        .object.Add<Host>();

    art::MeshBuilder b;
    b.Sides(28)
        .Cylinder(kHostSpot, 0.6f, 0.07f, art::kWhite)
        .Cylinder(kHostSpot, 0.53f, 0.1f, art::kYellow)
        .Sides(12);
    art::AddFootball(b, {.at = {1.15f, 0.16f, 0.1f}, .scale = 0.16f});
    art::AddBeachBall(b, {.at = {-2.55f, 0.24f, -0.2f}, .turn = {20, 0, 35}, .scale = 0.24f});
    Rng scatter;
    for (int i = 0; i < 12; ++i) {
        const Vec3 at{static_cast<float>(i) * 0.8f - 4.6f, 0, scatter.Range(-0.6f, 2.5f)};
        if (glm::distance(at, kHostSpot) < 1) continue;
        art::AddFlowers(b, {.at = at, .scale = 0.35f}, art::PlayColor(i));
        art::AddGrassTuft(b, {.at = at + Vec3(0.4f, 0, 0.8f), .scale = 0.35f});
    }
    art::AddModel(world, "Corner", b);
}

void BuildFair(Object& world) {
    art::MeshBuilder b;
    art::AddTent(b, {.at = {-19, 0, 38}});
    art::AddTent(b, {.at = {24, 0, 42}, .scale = 0.8f}, art::kBlue);
    art::AddFerrisWheel(b, {.at = {-38, 0, 66}, .scale = 0.9f});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddLampPost(b, {.at = {side * 14, 0, 22}}, art::kWhite);
        art::AddBunting(b, {side * 14, 3.8f, 22}, {side * 26, 4.5f, 28});
        art::AddBalloons(b, {.at = {side * 12.5f, 0, 19}}, side < 0 ? art::kYellow : art::kPink);
    }
    art::AddModel(world, "Fair", b, {.castsShadow = false});
}

// A friend who runs laps of the green, and one who dances on it.
void BuildFriends(Object& world) {
    constexpr float kLapRadius = 4.5f;
    constexpr float kRunSpeed = 2.6f;
    Object& lap = world.AddChild("Lap", kGreenCentre);
    lap.Add<art::Spin>(Vec3(0, -kRunSpeed / kLapRadius * kRadToDeg, 0));
    art::BuildFigure(lap, {.look = art::ReadyLook(2), .at = {kLapRadius, 0, 0}, .rest = art::moves::Run()});
    art::BuildFigure(
        world, {.look = art::ReadyLook(1), .at = {7.5f, 0, 17}, .yaw = 200, .rest = art::moves::Dance()});
}

}  // namespace

void BuildBackdrop(Object& scene, GameController_Menu& menu) {
    Object& world = scene.AddChild("Backdrop");
    art::BuildLandscape(world, art::Theme::Park, {.centre = {0, 12}, .clear = {26, 40}});
    BuildCamera(world, *menu.menuCats);
    BuildHostsCorner(world);
    BuildFair(world);
    BuildFriends(world);
}

}  // namespace trellis::menu
