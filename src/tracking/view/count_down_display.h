#pragma once

#include "engine/scene/object.h"

namespace trellis {

enum class CountDownLanguage { English, Persian };

// A hidden child of `canvas` that, whenever it is shown, counts "3, 2, 1, go" aloud in `seconds` scaled
// seconds.
Object& BuildCountDown(Object& canvas, CountDownLanguage language, float seconds);

}  // namespace trellis
