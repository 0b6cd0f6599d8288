#pragma once

#include <string>
#include <vector>

#include "bake/score.h"
#include "bake/signal.h"

namespace trellis::bake {

// The sound font's instruments and drum kits, such as "trumpet" and "steel_drums".
std::vector<std::string> InstrumentNames();

// Plays a voice from time 0 until it has rung out, at no particular level. Throws NotesError.
Signal Perform(const Voice& voice);

}  // namespace trellis::bake
