#include "platform/services.h"

#include "platform/device_id.h"
#include "platform/files.h"

namespace trellis::platform {

void Services::ConnectToDesktop() {
    const std::filesystem::path home = UserDataDirectory();
    settings.Open(home / "settings.db");
    analytics.SetFile(home / "analytics.log");
    deviceId = LoadDeviceId(home / "device-id");
    links.opener = OpenOnDesktop;
    server = ServerSettings::Load();
}

}  // namespace trellis::platform
