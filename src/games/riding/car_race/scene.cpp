/*
 * Puts a whole race together for the chosen level and offers it to the game through Entry.
 * BuildScene makes the controller and its tables first, then the cars, the track with its props,
 * and at last the show, dashboard and readouts, which look up what was built before them. The
 * controller is the shared meeting point: each builder stores there the parts it made. The order
 * therefore matters, as opponents need the player's car and the readouts need the track's lap
 * line.
 */
#include "art/model.h"
#include "art/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/game_entry.h"
#include "frame/game_scene.h"
#include "games/riding/car_race/car_model.h"
#include "games/riding/car_race/race_show.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

// Gives top speeds from 18 on the first level to 26 on the last.
constexpr PhysicsMaterial kTyre{.friction = 0.22F, .frictionCombine = Combine::Multiply};
// Without it a boost would reach four times the top speed, which no bend and no child could take.
constexpr float kBoostDrag = 1;
// Multiplied by a barrier's 0.4 this comes to 0.04, so the body slides along walls.
constexpr PhysicsMaterial kBodywork{.friction = 0.1F, .frictionCombine = Combine::Multiply};
constexpr float kPlaceZoneOffset = 2.2F;
constexpr float kTouchingDistance = 5.5F;
// How far from the centre line the player must be, on either side, before an opponent gives way:
// 3.2 short of the barrier.
constexpr float kCrushingOffset = kBarrierOffset - 3.2F;

Figure& BuildPlayerCar(Object& object, GameController_Car& race) {
    const CarModel model = BuildCarModel(object, 0);
    auto& car = object.Add<vehicleController>();
    car.vehicleBody = model.body;
    // The model lists its wheels as left back, left front, right back, right front; a swap here
    // would drive the wrong wheel.
    car.wheelLeftBack = model.wheels[0];
    car.wheelLeftFront = model.wheels[1];
    car.wheelRightBack = model.wheels[2];
    car.wheelRightFront = model.wheels[3];
    car.tirePhysicsMat = kTyre;
    car.bodyPhysicsMat = kBodywork;
    car.steering = 55;
    car.tireGrip = 280;
    car.suspensionTension = 16;
    car.wheelHangDistance = 1.6F;
    car.wheelTiltWithBody = false;
    car.tireTrailWidth = 0.6F;
    car.SetEnabled(false);
    // The drag lasts only as long as the boost; afterwards it returns to 0.
    car.boostChanged.Connect(car, [&car](bool on) { car.rbody->drag = on ? kBoostDrag : 0; });
    race.car = car;
    // The player's paint goes in first and the opponents' follow in the order of their ids.
    race.carBodies.emplace_back(model.paint);
    return model.driver;
}

// Tall, upright and pointed at both ends, so that the player's car glances off and cannot climb it.
std::vector<Vec3> OpponentHull() {
    // Three corners, each mirrored through the centre, make a hexagon 4.6 long and 2.4 wide. Taken
    // at heights -6 and 6 it gives twelve points.
    std::vector<Vec3> points;
    for (const Vec2& corner : {Vec2(0, 2.3F), Vec2(1.2F, 1.2F), Vec2(1.2F, -1.2F)}) {
        for (const float side : {-1.F, 1.F}) {
            for (const float y : {-6.F, 6.F}) points.emplace_back(corner.x * side, y, corner.y * side);
        }
    }
    return points;
}

// An opponent that overtakes close by fades rather than be cut open by the camera's near plane.
constexpr float kGoneNearCamera = 4;
constexpr float kWholeNearCamera = 7.5F;

// Nothing can stop an opponent, so it stops being solid where it would crush the player against a barrier.
class GiveWay : public Component {
public:
    GiveWay(Object& player, Circuit circuit) : player_(player), circuit_(std::move(circuit)) {}

    void OnFixedUpdate() override {
        const Vec3 player = player_->Position();
        // Giving way starts only near a barrier but lasts until the cars are 5.5 apart. Without
        // the old isTrigger in the test, the hull could turn solid while the player is still
        // inside it.
        hull_.isTrigger = glm::distance(player, object.Position()) < kTouchingDistance &&
                          (hull_.isTrigger || std::abs(circuit_.SpotOf(player).right) > kCrushingOffset);
    }

private:
    Handle<Object> player_;
    Circuit circuit_;
    // Looked up during construction, so the collider must be added before GiveWay.
    Collider& hull_ = object.Require<Collider>();
};

void BuildOpponent(Object& object, GameController_Car& race, const Circuit& circuit, int id) {
    // The player's model is 0; opponents get 1 and 2 on the first level, 4 and 5 on the next, so
    // none repeats a number.
    const CarModel model = BuildCarModel(object, id + 3 * ChosenLevel());
    object.tag = kEnemyTag;
    object.Add<Rigidbody>().isKinematic = true;
    object.Add<ConvexCollider>(OpponentHull()).material.friction = 0;
    object.Add<GiveWay>(race.car->object, circuit);
    object.Add<FadeNearCamera>(kGoneNearCamera, kWholeNearCamera);
    auto& opp = object.Add<OppMove>();
    opp.oppID = id;
    opp.brake = id == 1 ? 1.1F : 1.6F;
    opp.wheels.assign(model.wheels.begin(), model.wheels.end());
    opp.SetEnabled(false);
    for (const bool front : {true, false}) {
        Object& zone =
            object.AddChild("PlaceZone", kForward * (front ? kPlaceZoneOffset : -kPlaceZoneOffset));
        // The zone reaches two barrier offsets to each side, so it spans the track even when the
        // opponent hugs one barrier and the player the other.
        MakeZone(zone, {4 * kBarrierOffset, 12, 0.5F}).Add<OppPlaceTrigger>().isFront = front;
    }
    race.opps.emplace_back(opp);
    race.carBodies.emplace_back(model.paint);
}

// The tables are indexed by level, so each must have one entry per level. Tracks and obstacles get
// empty slots, of which BuildScene fills the chosen one.
void FillTables(GameController_Car& race) {
    for (const Level& level : kLevels) {
        race.levelOppSpeeds.push_back(level.oppSpeed);
        race.levelOppAccels.push_back(level.oppAccel);
        race.levelsBestTime.push_back(level.bestTime);
    }
    for (const Color color : {kRed, kYellow, kGreen, kPink, kOrange, kBlue}) {
        race.carColorMatsList.push_back(SharedMaterial({.color = color, .gloss = 0.8F, .emission = 0.35F}));
    }
    // Only the chosen level's are worth building.
    race.levelTracks.resize(kLevels.size());
    race.levelObstacles.resize(kLevels.size());
}

void BuildScene(Object& scene) {
    const Level& level = kLevels.at(ChosenLevel());
    const Circuit circuit(level.apexes);
    auto& race = scene.AddChild("Controller").Add<GameController_Car>();
    HudCanvas& hud = BuildGameFrame(race, {.stars = std::vector<ReqScores>(kLevels.size(), {{1, 2, 3}}),
                                           .versus = true,
                                           .keepsPoints = false,
                                           .music = music::kRace});
    FillTables(race);

    // The player takes the first grid slot and must come before the opponents, whose GiveWay holds
    // on to race.car's object.
    Figure& driver = BuildPlayerCar(AddAt(scene, "Car", circuit.Place(kGrid[0], kAxleHeight)), race);
    for (const int id : {1, 2})
        BuildOpponent(AddAt(scene, "Opponent", circuit.Place(kGrid[id], kAxleHeight)), race, circuit, id);
    Track& track = BuildTrack(scene, circuit, level);
    // Relies on FillTables having resized both lists.
    race.levelTracks[ChosenLevel()] = track;
    race.levelObstacles[ChosenLevel()] = BuildProps(scene, circuit, level, race.car->object);
    race.greenLights = BuildTrackside(scene, circuit, level);

    BuildRaceShow(race, driver);
    BuildDashboard(race, circuit);
    BuildReadouts(race, hud, circuit, *track.object.GetInChildren<LoopTrigger>());
}

}  // namespace

GameEntry Entry() {
    return {.levels = static_cast<int>(kLevels.size()),
            .bodyParts = {BodyPart::LeftArm, BodyPart::RightArm, BodyPart::LeftHand, BodyPart::RightHand},
            .buildScene = BuildScene};
}

}  // namespace trellis::CarRace
