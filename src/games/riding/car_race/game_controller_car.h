#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "frame/game_controller.h"
#include "games/riding/car_race/opp_move.h"
#include "games/riding/car_race/track_triggers.h"
#include "games/riding/car_race/vehicle_controller.h"

namespace trellis {
class MeshRenderer;
}

namespace trellis::CarRace {

// A race against the computer's cars. It begins when both hands have found their grips on the screen's
// steering wheel; from then on the throttle is open and the tilt of the line between the hands steers.
class GameController_Car : public GameController {
public:
    static constexpr float kFullLock = 25;
    static inline Handle<GameController_Car> _instance;

    // Degrees, positive to the right: half the hands' tilt beyond a dead zone, up to `kFullLock`.
    static float SteeringAngle(Vec2 right, Vec2 left);

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;
    // Until both hands hold the wheel, under the grip hint.
    bool WaitsForPlayer() const override { return IsPlaying() && !canDrive; }
    void EndTime() override;
    void EndGame() override;

    void StartRace();
    void EndLoops();
    void CheckPlaceInRace();
    void SetResetPoint(const Object& resetTransform);

    // With the icon of a hand that has taken hold.
    Event<Object&> gripped;
    Event<> raceStarted;

    // Scene data; the tables have an entry for each level.
    std::vector<Handle<OppMove>> opps;
    int loopCount = 2;
    std::vector<Handle<Track>> levelTracks;
    std::vector<float> levelOppSpeeds;
    std::vector<float> levelOppAccels;
    std::vector<Handle<Object>> levelObstacles;
    float oppsSpeedMultiWhenPlayerIsFirst = 1.15F;
    std::vector<float> levelsBestTime;
    Handle<vehicleController> car;
    std::vector<Handle<MeshRenderer>> carBodies;
    std::vector<MaterialPtr> carColorMatsList;
    Handle<Object> uiWheel;
    // Siblings of the wheel, placed on their grips. 1 of their units is 2,000 body-point units.
    Handle<Object> steerHandR, steerHandL;
    Sprite closedHand;
    Handle<Object> greenLights;

    Handle<Object> rightHand, leftHand;
    int placeInRace = 0;  // 1 leads.
    Vec3 handRtarget{0}, handLtarget{0};
    bool lockedhandR = false, lockedhandL = false;
    bool canDrive = false;
    Vec2 Point_1{0}, Point_2{0};  // The right wrist and the left.
    float angle = 0;
    float nextAngle = 0;
    Vec3 resetPoint{0}, resetAngle{0};
    float finishTime = 0;  // Real seconds.

private:
    void PaintCars();
    void SetUpLevel();
    void ShowHands(bool show);
    void Steer();
    // Tells whether the icon has taken hold.
    bool Reach(Object& icon, Vec2 wrist, Vec3 grip);
};

}  // namespace trellis::CarRace
