#pragma once

#include "engine/scene/object.h"

// The templates of what comes down the lanes.
namespace trellis::ForestDefenseGame {

// A template that calls `play` once the copy is in its place, and goes a second later.
Template Effect(std::function<void(Object&)> play);

// Drops an item for every fourth monster that falls: apples, and between them a power-up, a bomb the rarest.
std::function<void(Object& at)> MakeLoot();

// `kind` indexes kKinds; `loot` is called where the monster falls.
Template Monster(int kind, std::function<void(Object& at)> loot);
Template Boss();
// `size` monsters down one lane, kTroopGap apart: `monsters[leader]` and then any of `monsters`.
Template Troop(std::vector<Template> monsters, int leader, int size);

}  // namespace trellis::ForestDefenseGame
