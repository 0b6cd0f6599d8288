#pragma once

#include <filesystem>
#include <string>

namespace trellis::platform {

// This installation's identifier, 32 hexadecimal digits. It is the player's only credential with the
// game server, so it is drawn at random on first use and kept in `file`, for this user only.
std::string LoadDeviceId(const std::filesystem::path& file);
// One drawn at random, kept nowhere.
std::string NewDeviceId();

// As text, in lower case.
std::string RandomGuid();

}  // namespace trellis::platform
