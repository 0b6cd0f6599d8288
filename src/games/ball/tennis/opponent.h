#pragma once

#include "games/ball/rally/characters.h"

namespace trellis::Tennis {

using Player = rally::Avatar;

class Opponent : public rally::Rival {
public:
    static constexpr float kBaselineZ = 140;

    Opponent() : Rival(kBaselineZ, false) {}

    // Swings, once for each run.
    void Hit();

private:
    void PlayService() override { Hit(); }
};

}  // namespace trellis::Tennis
