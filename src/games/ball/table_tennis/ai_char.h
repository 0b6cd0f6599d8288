#pragma once

#include <vector>

#include "games/ball/table_tennis/table_tennis_ball.h"

namespace trellis::TableTennis {

// A pose of the racquet arm: Euler angles of its three joints.
struct HandPos {
    Vec3 shoulder;
    Vec3 arm;
    Vec3 forearm;
};

// The opponent that the player sees. It decides nothing: it acts out what the ball reports.
class AiChar : public Component {
public:
    static inline const Vec3 kHome{0, -3.3F, 37.7F};

    void OnStart() override;
    void OnUpdate() override;

    void GetPos(const HandPos& pose, float t);
    void PlayerHit(float x);
    void AIHit(float x);
    void AIService(float x);
    void AIFail(float x);

    // One body and one hair of one gender are shown, drawn at the start.
    std::vector<Handle<Object>> manBodies, womanBodies, manHairs, womanHairs;
    Handle<TableTennisBall> ball;
    Handle<Object> mainBody;
    Handle<Object> shoulder, arm, forearm;
    Handle<Object> head;
    HandPos readyR, readyL, failPosR, failPosL;

private:
    void Dress();
};

}  // namespace trellis::TableTennis
