/*
 * Loads or draws the device identifier and makes random GUIDs, all from `std::random_device`.
 */
#include "platform/device_id.h"

#include <fstream>
#include <random>

#include <fmt/core.h>

#include "platform/files.h"

namespace trellis::platform {

std::string LoadDeviceId(const std::filesystem::path& file) {
    constexpr std::size_t kDigits = 32;
    // One line of digits: anything much larger is not an id, and is not read.
    constexpr std::uintmax_t kLargest = 4096;
    // The cut also drops the line break that is written after the digits.
    std::string id = ReadFile(file, kLargest).value_or("").substr(0, kDigits);
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    id = NewDeviceId();
    // The file is made private before the id goes in. If that fails, the id is still returned, but
    // the next start draws another.
    if (EnsurePrivateFile(file)) std::ofstream(file) << id << '\n';
    return id;
}

std::string NewDeviceId() {
    std::random_device chance;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

std::string RandomGuid() {
    std::random_device chance;
    const auto bits = [&](int count) { return chance() >> (32 - count); };
    // The fixed 4 marks a random GUID, and 0x8000 makes the fourth group begin with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12),
                       0x8000 | bits(14), bits(16), bits(32));
}

}  // namespace trellis::platform
