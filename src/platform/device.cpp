/*
 * Sorts the system name that SDL reports into a kind of device, and shows short notices as Android
 * toasts or, elsewhere, as log lines.
 */
#include "platform/device.h"

#include <SDL.h>

#include "platform/log.h"

namespace trellis::platform {

DeviceKind ThisDevice() {
    const std::string_view system = SDL_GetPlatform();
    if (system == "Linux" || system == "Windows" || system == "Mac OS X") return DeviceKind::Computer;
    if (system == "Android" || system == "iOS") return DeviceKind::Phone;
    // Only the beginning is compared, since a model name may follow it.
    if (system.starts_with("Xbox") || system.starts_with("PlayStation")) return DeviceKind::Console;
    return DeviceKind::Other;
}

void ShowToast(const std::string& message) {
#ifdef __ANDROID__
    constexpr int kLengthLong = 1;
    constexpr int kDefaultGravity = -1;
    SDL_AndroidShowToast(message.c_str(), kLengthLong, kDefaultGravity, 0, 0);
#else
    LogInfo("{}", message);
#endif
}

}  // namespace trellis::platform
