#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trellis::platform {

// A file of the data that the build carries, in the folder "data" beside the program.
std::filesystem::path DataPath(std::string_view relative);

// The whole of a data file; a missing one is named in a logged error.
std::optional<std::string> ReadDataFile(std::string_view relative);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Where this user's progress is kept. The folder need not exist yet.
std::filesystem::path UserDataDirectory();

// Creates the file, and the folders above it, for this user only. False when that is not possible.
bool EnsurePrivateFile(const std::filesystem::path& path);

}  // namespace trellis::platform
