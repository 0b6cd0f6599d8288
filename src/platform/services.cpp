#include "platform/services.h"

#include "platform/device_id.h"
#include "platform/files.h"
#include "platform/log.h"

namespace trellis::platform {

void Services::ConnectToDesktop() {
    const std::filesystem::path home = UserDataDirectory();
    if (home.empty()) {
        // Anywhere else would be the folder that the program was started in, whose files may be anyone's:
        // a device-id found there would make its owner's server account the player's.
        settings.KeepNothing("This user has no home folder, so nothing is written outside it");
        deviceId = NewDeviceId();
    } else {
        settings.Open(home / "settings.db");
        analytics.SetFile(home / "analytics.log");
        deviceId = LoadDeviceId(home / "device-id");
    }
    links.opener = OpenOnDesktop;
    // The games do not need the server, so a setting that makes no sense costs only the leaderboards.
    try {
        server = ServerSettings::Load();
    } catch (const std::exception& error) {
        LogError("No game server: {}", error.what());
    }
}

}  // namespace trellis::platform
