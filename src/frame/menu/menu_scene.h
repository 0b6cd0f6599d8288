#pragma once

#include "engine/scene/object.h"

namespace trellis {

// Builds the scene "Menu" for the games of the world's GameCatalog.
void BuildMenuScene(Object& scene);

}  // namespace trellis
