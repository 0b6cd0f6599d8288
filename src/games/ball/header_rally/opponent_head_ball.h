#pragma once

#include "games/ball/rally/characters.h"

namespace trellis::HeadBall {

using PlayerHeadBall = rally::Avatar;

// A jump is this high in the space of an animated figure's parent.
inline constexpr float kJumpHeight = 80;

// Plays the state "jump" and lifts the animator's object off its parent's origin and back, in one second.
void PlayJump(Animator& figure);

class OpponentHeadBall : public rally::Rival {
public:
    static constexpr float kBaselineZ = 58;

    OpponentHeadBall() : Rival(kBaselineZ, true) {}

    void Jump();

private:
    void PlayService() override { Jump(); }
};

}  // namespace trellis::HeadBall
