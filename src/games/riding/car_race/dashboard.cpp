/*
 * Builds the overlay that a second, orthographic camera draws over the race: the steering wheel
 * with its hand icons, and a map of the circuit. BuildDashboard hands the wheel and the icons to
 * GameController_Car, whose OnStart reads where the icons lie, so it has to run before that. The
 * car bodies must already be listed, because the map makes one dot for each. From then on
 * WheelShow and RaceMap follow the controller's state in their late updates.
 */
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/riding/car_race/race_show.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

// Lengths are the hand icons' units, of which the screen is 0.9 high.
constexpr float kHalfScreen = 0.45F;
// The grips lie before the chest, out of reach of arms that hang.
const Vec3 kHub{0, 0.12F, 0.5F};
constexpr float kWheelRadius = 0.1F;
constexpr float kWaitingScale = 1.15F;
constexpr float kWaitingY = -0.23F;
constexpr float kRacingScale = 0.85F;
constexpr float kRacingY = -0.345F;
constexpr float kMapSize = 0.2F;
constexpr float kMapMargin = 0.14F;

SpriteRenderer& AddSprite(Object& parent, const Sprite& sprite, float size, Vec3 at, int order) {
    auto& renderer = parent.AddChild("Sprite", at).Add<SpriteRenderer>(sprite, order);
    renderer.size = Vec2(size);
    return renderer;
}

// The wheel itself turns only once the car does. Two beads beside it go round with the hands at once, and an
// arrow lights up as they come to steer.
class WheelShow : public Component {
public:
    WheelShow(GameController_Car& race, Object& beads, SpriteRenderer& left, SpriteRenderer& right)
        : race_(race), beads_(beads), arrows_{&left, &right} {
        // The icon is yellow while it looks for its grip and turns white once it holds.
        race.gripped.Connect(*this, [this](Object& hand) {
            tween::PunchScale(hand, Vec3(0.4F), 0.4F);
            hand.Require<SpriteRenderer>().color = kWhite;
            PlaySound(*this, sound::kConfirm);
        });
        // The whole column shrinks and sinks out of the way, with the hands and the beads in it.
        race.raceStarted.Connect(*this, [this] {
            tween::Scale(object, kRacingScale, 0.6F);
            tween::LocalMove(object, tween::Axis::Y, kRacingY, 0.6F);
            PopIn(beads_);
        });
    }

    void OnLateUpdate() override {
        if (race_->_gameEnded) object.SetActive(false);
        // From the left wrist to the right, so level hands give a tilt of 0.
        const Vec2 hands = race_->Point_1 - race_->Point_2;
        const float share = Approach(14, Time().RealDelta());
        // The plain tilt of the hands, with neither the halving nor the dead zone of
        // SteeringAngle. With the left hand 30 degrees higher the beads turn the full 30, while
        // the wheel settles at 5. LerpAngle keeps the beads from going the long way round at 180
        // degrees.
        tilt_ = LerpAngle(tilt_, std::atan2(hands.y, hands.x) * kRadToDeg, share);
        beads_.SetLocalEuler({0, 0, tilt_});
        lock_ = Lerp(lock_, race_->car->inputX, share);
        for (const int i : {0, 1}) {
            const float turn = Clamp01(i == 0 ? -lock_ : lock_);
            // Fully lit from an eighth of full lock, while the size goes on growing from 0.7 to
            // 1.4. A lock of 0.25 gives full alpha and a scale of 0.875.
            arrows_[i]->color.a = Clamp01(turn * 8);
            arrows_[i]->object.SetLocalScale(0.7F + 0.7F * turn);
        }
    }

private:
    Handle<GameController_Car> race_;
    Object& beads_;
    std::array<SpriteRenderer*, 2> arrows_;
    float tilt_ = 0;
    float lock_ = 0;
};

void BuildWheel(Object& screen, GameController_Car& race) {
    Object& column = screen.AddChild("SteeringColumn", {0, kWaitingY, 0}).SetLocalScale(kWaitingScale);
    // Lowered by the hub's height, so that the column scales about the middle of the wheel. The
    // icons' positions in this space are the wrists' positions divided by kBodyUnitsPerIconUnit,
    // so it must not be scaled or turned itself.
    Object& space = column.AddChild("HandSpace", {0, -kHub.y, 0});
    race.uiWheel = AddSprite(space, "driving/wheel", 2.45F * kWheelRadius, kHub, 1).object;
    race.closedHand = "driving/fist";
    Object& beads = space.AddChild("Beads", kHub).SetActive(false);
    MeshBuilder b;
    std::vector<SpriteRenderer*> arrows;
    for (const float side : {-1.F, 1.F}) {
        // GameController_Car::OnStart takes these positions as the grips that the hands must
        // reach.
        auto& hand = AddSprite(space, glyph::kHand, 0.11F, kHub + kRight * (side * kWheelRadius), 2);
        hand.color = kYellow;
        (side < 0 ? race.steerHandL : race.steerHandR) = hand.object;
        arrows.push_back(&AddSprite(space, "driving/arrow", 0.09F, kHub + kRight * (side * 0.235F), 2));
        arrows.back()->color = kYellow;
        hand.flipX = arrows.back()->flipX = side < 0;
        // The dark rim lies 0.01 further from the camera than the bead, which would otherwise
        // fight with it for the same depth.
        b.Polygon({side * 0.16F, 0, 0.01F}, EllipseOutline(Vec2(0.019F)), kInk);
        b.Polygon({side * 0.16F, 0, 0}, EllipseOutline(Vec2(0.014F)), kYellow);
    }
    AddModel(beads, "Model", b, {.material = {.unlit = true, .haze = false}, .castsShadow = false});
    column.Add<WheelShow>(race, beads, *arrows[0], *arrows[1]);
}

// In the bottom right corner. Below its object, x and z are the world's.
class RaceMap : public Component {
public:
    RaceMap(GameController_Car& race, const Camera& camera) : race_(race), camera_(camera) {}

    void OnLateUpdate() override {
        // Worked out anew each frame, so the map stays in its corner when the screen changes
        // shape.
        const Vec3 corner = camera_.ViewportToWorld({1, 0}, 1);
        object.Parent()->SetPosition(corner + Vec3(-kMapMargin, kMapMargin, 0));
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const MeshRenderer& car = *race_->carBodies[i];
            const Vec3 at = car.object.Position();
            // Height decides which dot covers which: the first car lies at 40, the next at 30, and
            // so on. Four cars fit above the road, whose upper layer lies at 2.
            dots[i]->object.SetLocalPosition({at.x, 40.F - 10 * i, at.z});
            // Read each frame because PaintCars gives the bodies their materials only when the
            // controller starts.
            dots[i]->color = car.GetMaterial().color;
        }
    }

    std::vector<MeshRenderer*> dots;

private:
    Handle<GameController_Car> race_;
    const Camera& camera_;
};

void BuildMap(Object& screen, GameController_Car& race, const Circuit& circuit, const Camera& camera) {
    const ModelOptions flat{.material = {.unlit = true, .haze = false}, .castsShadow = false};
    const Path line = circuit.Line().Sample(10);
    Bounds bounds = Bounds::Empty();
    for (const Vec3& point : line) bounds.Include(point);
    // The longer side fills kMapSize. Widths below are shares of this size, so lines and dots look
    // equally thick for a small circuit and a large one.
    const float size = std::max(bounds.Size().x, bounds.Size().z);
    // The turn stands the flat map upright: world z points up the screen, and height points
    // towards the camera.
    Object& corner = screen.AddChild("MapCorner").SetLocalEuler({-90, 0, 0}).SetLocalScale(kMapSize / size);
    auto& map = corner.AddChild("Map", -bounds.Center()).Add<RaceMap>(race, camera);

    MeshBuilder b;
    b.Ribbon(line, size / 11, kInk);
    const auto above = b.Push({.at = kUp * 2.F});
    b.Ribbon(line, size / 20, kCream).Quad(circuit.At({0}, 2), {size / 8, size / 30}, kRed);
    AddModel(map.object, "Road", b, flat);
    for (std::size_t i = 0; i < race.carBodies.size(); ++i) {
        // The first car gets the larger dot.
        const float radius = size / (i == 0 ? 14 : 22);
        MeshBuilder dot;
        dot.Sides(16).Disc({}, radius + size / 60, kInk).Disc(kUp * 2.F, radius, kWhite);
        map.dots.push_back(&AddModel(map.object, "Car", dot, flat).Require<MeshRenderer>());
    }
}

}  // namespace

void BuildDashboard(GameController_Car& race, const Circuit& circuit) {
    Object& screen = race.object.SceneRoot().AddChild("Dashboard");
    screen.layer = kDashboardLayer;
    // Clearing only the depth keeps the picture of the race behind the overlay.
    const auto& camera = screen.Add<Camera>(CameraOptions{.orthographic = true,
                                                          .orthographicSize = kHalfScreen,
                                                          .farClip = 2,
                                                          .clear = ClearMode::Depth,
                                                          .depth = 1,
                                                          .layerMask = 1U << kDashboardLayer});
    BuildWheel(screen, race);
    BuildMap(screen, race, circuit, camera);
}

}  // namespace trellis::CarRace
