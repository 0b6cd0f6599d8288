#include "platform/services.h"

#include "platform/device_id.h"
#include "platform/files.h"
#include "platform/log.h"

namespace trellis::platform {

void Services::ConnectToDesktop() {
    const std::filesystem::path home = UserDataDirectory();
    settings.Open(home / "settings.db");
    analytics.SetFile(home / "analytics.log");
    deviceId = LoadDeviceId(home / "device-id");
    links.opener = OpenOnDesktop;
    // The games do not need the server, so a setting that makes no sense costs only the leaderboards.
    try {
        server = ServerSettings::Load();
    } catch (const std::exception& error) {
        LogError("No game server: {}", error.what());
    }
}

}  // namespace trellis::platform
