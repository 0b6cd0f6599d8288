#pragma once

#include "engine/scene/object.h"

// The jelly, its walls and their track. Nothing here changes a play.
namespace trellis::ShiftTheShape {

class Obstacle;
class PlayerLogic;

// A jelly that wobbles after the player's block and answers what that touches. Also gives the player its
// path.
void DressPlayer(PlayerLogic& player, Object& camera);
// Builds the wall once its door has been sized.
void DressWall(Obstacle& wall);
Template GemLook();
// The track's top is at y = 0.
void BuildTrack(Object& scene, Object& camera);

}  // namespace trellis::ShiftTheShape
