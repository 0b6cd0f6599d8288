#pragma once

#include <vector>

#include "engine/scene/object.h"

// The toy factory, its toys and the four balls' faces. Nothing here changes a play.
namespace trellis::BallPack {

class Obst;

// The belts' top is at y = 0.
void BuildFactory(Object& scene, Object& camera);

// Gives `figure` its renderer, its clip "Idle" and its first child. Its origin is the ball's lowest point.
void DressBall(Object& figure, int lane);
// What dresses an obstacle, for each kind of toy.
std::vector<Template> ToyLooks();
// Stars that circle a ball's head for a moment.
void BuildDizziness(Object& effect);

}  // namespace trellis::BallPack
