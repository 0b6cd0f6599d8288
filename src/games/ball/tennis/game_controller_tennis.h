#pragma once

#include "engine/core/color.h"
#include "games/ball/rally/rally_controller.h"
#include "games/ball/tennis/tennis_ball.h"

namespace trellis {
class MeshRenderer;
}

namespace trellis::Tennis {

// Two minutes of tennis against the computer. The player steps sideways to the ball and swings the right
// hand, either as an avatar on the court or holding a racket that follows the forearm.
class GameController_Tennis : public rally::RallyController {
public:
    static constexpr float kAvatarZ = 0.5F;
    static inline Handle<GameController_Tennis> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;
    void EndTime() override;

    bool type1 = false;  // Racket mode.
    Handle<Object> RocketR;
    Handle<TennisBall> ball;
    Handle<Player> player;
    std::vector<Handle<AudioSource>> swingSfxs;
    Handle<MeshRenderer> courtMat;
    std::vector<Color> courColors;  // One for each level.

private:
    void Swing(float length);

    Handle<Object> rightHand;
    Handle<Object> rightElbow;
    Handle<Object> lShoulder;
    Handle<Object> rShoulder;
};

}  // namespace trellis::Tennis
