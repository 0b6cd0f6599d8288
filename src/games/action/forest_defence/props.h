#pragma once

#include "engine/scene/object.h"

// The templates of what comes down the lanes.
namespace trellis::ForestDefenseGame {

// A template that calls `play` once the copy is in its place, and goes a second later.
Template Effect(std::function<void(Object&)> play);

// Drops an item for every other monster that falls: apples, and between them each power-up in turn.
std::function<void(Object& at)> MakeLoot();

// `kind` indexes kKinds; `loot` is called where the monster falls.
Template Monster(int kind, std::function<void(Object& at)> loot);
Template Boss();

}  // namespace trellis::ForestDefenseGame
