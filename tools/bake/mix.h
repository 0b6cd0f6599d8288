#pragma once

#include "bake/score.h"
#include "bake/signal.h"

namespace trellis::bake {

// How loud the sounding stretches of a signal seem, as an amplitude: pauses and tails do not count.
double Loudness(const Signal& signal);

float Peak(const Signal& signal);

// The finished sound. Every layer is first brought to the same loudness, so that levels mean the same
// for every instrument. A loop is exactly its bars long, with what rings on added to its start; anything
// else is trimmed. The whole gets the score's loudness, or less if it would clip. Throws NotesError.
Signal Mix(const Score& score);

}  // namespace trellis::bake
