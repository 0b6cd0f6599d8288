#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "tracking/module_host.h"

namespace trellis {

// Connects a tracking module to the current controller and language.
std::unique_ptr<ModuleHost> MakeModuleHost();

// The menu's `stableModule`: the tracking module's object, switched off.
Object& BuildTrackingModule(Object& scene);

}  // namespace trellis
