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
        // A pipe, a folder, a device or a loop of links where the id should be takes no id.
        constexpr std::size_t kLargest = 4096;
        if (ReadFile(home / "device-id", kLargest).value_or("").substr(0, deviceId.size()) != deviceId) {
            LogError(
                "{} cannot keep this computer's id, so the game server will know it by a new one in each run",
                (home / "device-id").string());
            settings.Tell(kDeviceIdNotKept);
        }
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
