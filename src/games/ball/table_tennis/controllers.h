#pragma once

#include "engine/render/material.h"
#include "games/ball/rally/rally_controller.h"
#include "games/ball/table_tennis/table_tennis_ball.h"

namespace trellis {
class MeshRenderer;
}

namespace trellis::TableTennis {

// What the two controllers share: the level's set-up, the wait for each serve, and a streak that counts
// every other hit.
class TableTennisController : public rally::RallyController {
public:
    void OnStart() override;
    void StartGame() override;
    void EndTime() override;
    void CorrectHit() override;
    void OutBall() override;

    // Waits for a serve, in place of any earlier wait.
    void StartCheckSwing();

    Handle<MeshRenderer> tableMat;
    std::vector<MaterialPtr> tableMats;  // One for each level.
    Handle<Object> racquet;
    Handle<TableTennisBall> ball;
    bool served = false;

protected:
    static constexpr int kPointSpread = 200;

    explicit TableTennisController(int playSeconds) : playSeconds_(playSeconds) {}

    virtual Sequence CheckServe() = 0;
    virtual void GiveStreakPoints() = 0;

    Handle<Object> rightHand;

private:
    const int playSeconds_;
    SequenceHandle serveCheck_;
    bool _added = false;
};

// A racquet on the screen follows the right hand, once that has taken hold of it. Holding it at the ball
// serves.
class GameController_TableTennis : public TableTennisController {
public:
    static inline Handle<GameController_TableTennis> _instance;

    GameController_TableTennis();

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;

    Handle<Object> camTransform;
    Handle<Object> startHand;
    Handle<Object> fixedHandInRacquet;
    bool fixedhand = false;

private:
    Sequence CheckServe() override;
    void GiveStreakPoints() override;
    void ReachForRacquet();
    void MoveRacquet(Vec2 hand);
    void MoveCamera(float handX);
};

// An avatar holds the racquet, which the scene carries sideways. A swing of the right hand serves.
class GameController_TableTennis2 : public TableTennisController {
public:
    static inline Handle<GameController_TableTennis2> _instance;
    static inline const Vec3 kForearmAtRest{33.750008F, 6.2299995F, -9.6F};

    GameController_TableTennis2();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Handle<Object> rArm;
    Handle<Object> lArm;
    Handle<Object> rForeArm;
    Handle<Object> posL;
    Handle<Object> posR;
    float raquetAngle = 0;

private:
    Sequence CheckServe() override;
    void GiveStreakPoints() override;
    void PlayServeStroke();
    Sequence GivePointsOneByOne(int count);
};

}  // namespace trellis::TableTennis
