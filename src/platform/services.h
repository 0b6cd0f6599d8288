#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ad_networks.h"
#include "platform/analytics.h"
#include "platform/body/body_feed.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/server/server_settings.h"
#include "platform/settings_store.h"

namespace trellis::platform {

struct Screen {
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

    int width = 1280;  // Pixels; the window keeps them current.
    int height = 720;
    int targetFrameRate = 60;
    bool neverSleep = false;
};

// What the machine offers to the program. As constructed it touches nothing outside the process.
struct Services {
    // Told to the player when the game server will know this computer by another id in the next run.
    static constexpr const char* kDeviceIdNotKept = "device.notKept";

    // Keeps progress and analytics in the user's data directory, lets links open and names the game server.
    void ConnectToDesktop();

    SettingsStore settings;
    Analytics analytics;
    Links links;
    Input input;
    Screen screen;
    std::unique_ptr<BodyFeed> body = std::make_unique<BodyFeed>();   // Never null.
    std::unique_ptr<Admob> admob = std::make_unique<Admob>();        // Never null.
    std::unique_ptr<Adivery> adivery = std::make_unique<Adivery>();  // Never null.
    // Without one, the run has no game-server client.
    std::optional<ServerSettings> server;
    std::string deviceId = "00000000000000000000000000000000";
    bool quitRequested = false;
    int exitStatus = 0;  // What the program ends with, once it is asked to quit.
};

}  // namespace trellis::platform
