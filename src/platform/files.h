#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trellis::platform {

// A file of the data that the build carries, in the folder "data" beside the program.
std::filesystem::path DataPath(std::string_view relative);

// Far more than any text or setting that the program reads, and far less than would exhaust the memory.
constexpr std::uintmax_t kLargestTextFile = std::uintmax_t{16} << 20;

// The whole of a data file; a missing one is named in a logged error.
std::optional<std::string> ReadDataFile(std::string_view relative);

// Nothing for a file that is missing or cannot be read. Anything but a regular file (a folder, a pipe, a
// device), and a file of more than `largest` bytes, is refused before it is read, with a logged error.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uintmax_t largest = kLargestTextFile);

// For readers that open the file themselves: whether it is a regular file. Anything else that is there is
// named in a logged error; a missing file is not.
bool IsRegularFile(const std::filesystem::path& path);

// Where this user's progress is kept; empty when this user has no home folder. The folder need not exist
// yet.
std::filesystem::path UserDataDirectory();

// Creates the file, and the folders above it, for this user only. False when that is not possible, or when
// something that is not a regular file is there.
bool EnsurePrivateFile(const std::filesystem::path& path);

}  // namespace trellis::platform
