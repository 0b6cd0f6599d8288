#pragma once

#include "engine/scene/object.h"

// In metres, round a conductor who stands at the origin and faces the camera.
namespace trellis::Musical {

class GameController_Musical;

inline constexpr float kBodyUnitsPerMetre = 450;
// Where the shoulders of any player are brought to.
inline constexpr float kShoulderHeight = 1.12F;

// The two effects, and the figure whose wands they tip.
void BuildConductor(Object& scene, GameController_Musical& game);
void BuildInstruments(Object& scene);
// The bandstand, and the garland that blooms as the scene's instruments are played.
void BuildGarden(Object& scene);

}  // namespace trellis::Musical
