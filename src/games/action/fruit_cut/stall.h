#pragma once

#include "engine/render/renderer.h"

namespace trellis::FruitCutter {

// A fruit stall on a beach, seen from behind its counter. Returns the coloured stripes of its awning, which
// are white until they are tinted.
Renderer& BuildStall(Object& scene);

}  // namespace trellis::FruitCutter
