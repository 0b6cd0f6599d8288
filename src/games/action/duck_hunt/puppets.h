#pragma once

#include "engine/animation/animator.h"
#include "games/action/duck_hunt/duck.h"

// The duck and the dog: paper puppets, jointed from the pictures in data/svg/duckhunt.
namespace trellis::DuckHunt {

// The template of a duck.
Duck& BuildDuck(Object& object);
// Hidden at first. `sortingOrder` holds until it jumps into the grass.
Animator& BuildDog(Object& scene, Vec3 at, int sortingOrder);
// A family of ducks that swims on the pond behind the flight, drawn at `sortingOrder`.
void BuildSwimmers(Object& scene, int sortingOrder);
// Gives the duck within `puppet` the feathers of one of `Duck::postColor`'s values.
void PaintFeathers(Object& puppet, const std::string& postColor);

}  // namespace trellis::DuckHunt
