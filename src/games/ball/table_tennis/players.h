#pragma once

#include "art/figure/figure.h"
#include "games/ball/table_tennis/controllers.h"

namespace trellis::TableTennis {

inline constexpr float kFloorY = -3.3F;

// These fill in the controller's racquet and what holds it; its ball must be set.
void BuildHandAndRacquet(Object& court, GameController_TableTennis& game);
art::Figure& BuildAvatar(Object& court, GameController_TableTennis2& game);

art::Figure& BuildOpponent(Object& court, TableTennisBall& ball);

}  // namespace trellis::TableTennis
