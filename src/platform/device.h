#pragma once

#include <string>

namespace trellis::platform {

enum class DeviceKind { Computer, Phone, Console, Other };

DeviceKind ThisDevice();

// A notice that goes away by itself after a few seconds. Where the system has none, it goes to the log.
void ShowToast(const std::string& message);

}  // namespace trellis::platform
