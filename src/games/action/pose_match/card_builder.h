#pragma once

#include "games/action/pose_match/levels.h"

namespace trellis::PoseGame {

// A hidden card at the end of `wave`. Its number chooses its colour and the side from which it comes.
PosImg& BuildCard(Object& wave, const Card& card, int number);

}  // namespace trellis::PoseGame
