/*
 * Starts a swing only while running and not already hitting; a second later it marks the turn
 * played.
 */
#include "games/ball/tennis/opponent.h"

#include "engine/animation/animator.h"

namespace trellis::Tennis {

void Opponent::Hit() {
    if (!_isRunning || std::exchange(_isHitting, true)) return;
    aim->SetBool("hit", true);
    After(Seconds(1), [this] {
        _playedTurn = true;
        aim->SetBool("run", false);
        aim->SetBool("hit", false);
    });
}

}  // namespace trellis::Tennis
