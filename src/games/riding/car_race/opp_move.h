#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

namespace trellis::CarRace {

inline constexpr const char* kEnemyTag = "Enemy";

// A computer's car, on a kinematic body. It drives while it is enabled. Speeds are units a second.
class OppMove : public Component {
public:
    void SetCurrentTarget();
    void NextTarget();
    void SetMovePoints(Object& points) { movePoints = points; }
    void ToggleBrake() { isBraking = !isBraking; }

    void OnStart() override;
    void OnFixedUpdate() override;

    int oppID = 1;  // 1 keeps to the left of the waypoints, any other to the right.
    float maxSpeed = 20;
    float minSpeed = 5;
    float speed = 0;
    float acceleration = 3;
    float brake = 3;
    bool isBehindThePlayer = false;
    Handle<Object> movePoints;
    std::vector<Handle<Object>> wheels;
    int targetID = 0;
    Vec3 currentTarget{0};
    bool isBraking = false;
    float speedMulti = 1;

private:
    Rigidbody& body_ = object.Require<Rigidbody>();
};

}  // namespace trellis::CarRace
