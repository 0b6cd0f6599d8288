#include "games/riding/car_race/track_scene.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "games/riding/car_race/wheel.h"

namespace trellis::CarRace {
namespace {

// Far thicker and higher than the barriers look, so that nothing gets through or over.
constexpr Vec2 kWallSection{4, 30};
constexpr float kWallSpacing = 7;
// The tyres' friction is multiplied by these.
constexpr PhysicsMaterial kGround{.friction = 1};
constexpr PhysicsMaterial kWall{.friction = 0.4F};
// The sine of the angle between the car and a barrier, and the radians a second that 1 of it turns the car.
constexpr float kSteepestSlant = 0.94F;
constexpr float kDeflectRate = 2.5F;

constexpr float kZoneWidth = 2 * kBarrierOffset + 6;
constexpr float kZoneHeight = 12;
// The first waypoint's zone covers the lap line, so that no car is put back to cross that again.
constexpr float kFirstWaypoint = 3.5F;
constexpr float kWaypointDepth = 8;
// An opponent takes a second to come round, and so follows bends best aiming nearly two seconds ahead. Each
// zone moves its aim on by one, so it keeps the lead that the list of waypoints starts with.
constexpr float kAimSeconds = 1.8F;
constexpr int kWaypointsAhead = 3;

// The car forgets its yaw in every step, so a barrier alone would stall it instead of turning it. This hands
// a car that meets one at a slant the turn along it. A car that meets one squarely is wedged.
class Deflector : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& hit) override { OnCollisionStay(hit); }
    void OnCollisionStay(const Collision& hit) override {
        if (!wheel::On(hit.other.object)) return;
        Rigidbody& chassis = *hit.other.AttachedRigidbody();
        const Vec3 forward = chassis.Rotation() * kForward;
        const float slant = glm::dot(forward, hit.normal);
        if (slant <= 0 || slant > kSteepestSlant) return;
        const float side = glm::sign(glm::cross(hit.normal, forward).y);
        chassis.AddTorque(kUp * (side * slant * kDeflectRate), ForceMode::VelocityChange);
    }
};

void BuildWalls(Object& track, const Circuit& circuit) {
    const int count = static_cast<int>(circuit.Length() / kWallSpacing);
    const float step = circuit.Length() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        for (const float side : {-1.F, 1.F}) {
            const Vec3 from = circuit.At({step * i, side * kBarrierOffset});
            const Vec3 to = circuit.At({step * (i + 1), side * kBarrierOffset});
            Object& wall = track.AddChild("Wall", (from + to) / 2.F).LookAt(to);
            wall.Add<BoxCollider>(Vec3(kWallSection, glm::distance(from, to)),
                                  kRight * (side * kWallSection.x / 2))
                .material = kWall;
            wall.Add<Deflector>();
        }
    }
}

Object& BuildWaypoints(Object& track, const Circuit& circuit, float oppSpeed) {
    Object& points = track.AddChild("MovePoints");
    const int count = static_cast<int>(circuit.Length() * kWaypointsAhead / (oppSpeed * kAimSeconds));
    for (int i = 0; i < count; ++i) {
        const float along = kFirstWaypoint + circuit.Length() * (i + kWaypointsAhead - 1) / count;
        Object& point = AddAt(points, "MovePoint", circuit.Place({along}, kAxleHeight));
        MakeZone(point, {kZoneWidth, kZoneHeight, kWaypointDepth}).Add<MovePointTrigger>();
    }
    return points;
}

// The hull of the bend's first two thirds: from there the opponents speed up again.
void BuildTurnZone(Object& track, const Circuit& circuit, const Circuit::Bend& bend) {
    constexpr int kSlices = 4;
    std::vector<Vec3> points;
    for (int i = 0; i <= kSlices; ++i) {
        const float along = Lerp(bend.from, bend.to, i / (1.5F * kSlices));
        for (const float right : {-kZoneWidth / 2, kZoneWidth / 2}) {
            for (const float height : {-1.F, kZoneHeight})
                points.push_back(circuit.At({along, right}, height));
        }
    }
    Object& zone = track.AddChild("Turn");
    zone.layer = kZoneLayer;
    zone.Add<ConvexCollider>(std::move(points)).isTrigger = true;
    zone.Add<TurnTrigger>();
}

}  // namespace

Object& AddAt(Object& parent, std::string name, const art::Placement& place) {
    return parent.AddChild(std::move(name), place.at).SetLocalEuler(place.turn);
}

Object& MakeZone(Object& object, Vec3 size) {
    object.layer = kZoneLayer;
    object.Add<BoxCollider>(size).isTrigger = true;
    return object;
}

Track& BuildTrack(Object& scene, const Circuit& circuit, const Level& level) {
    auto& physics = scene.GetWorld().Use<Physics>();
    for (const int layer : {kZoneLayer, kTracksideLayer}) physics.SetLayersMeet(kZoneLayer, layer, false);

    auto& track = scene.AddChild("Track").SetActive(false).Add<Track>();
    track.object.layer = kTracksideLayer;
    track.object.AddChild("Ground").Add<BoxCollider>(Vec3(500, 20, 500), Vec3(0, -10, 0)).material = kGround;
    BuildWalls(track.object, circuit);
    track.movePoints = BuildWaypoints(track.object, circuit, level.oppSpeed);
    for (const Circuit::Bend& bend : circuit.Bends()) BuildTurnZone(track.object, circuit, bend);
    MakeZone(AddAt(track.object, "LapLine", circuit.Place({0})), {kZoneWidth, kZoneHeight, 0.5F})
        .Add<LoopTrigger>();
    return track;
}

}  // namespace trellis::CarRace
