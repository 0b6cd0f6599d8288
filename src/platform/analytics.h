#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

namespace trellis::platform {

// Design events, written to a local file: nothing leaves the machine. A full file becomes "<file>.1",
// replacing the one before.
class Analytics {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

    // Without a file, events are only remembered in Recent().
    void SetFile(const std::filesystem::path& file) { file_ = file; }

    void Initialize();
    void SendDesignEvent(const std::string& name);
    void SetCustomDimension01(const std::string& value);

    // The latest design events, oldest first.
    const std::deque<std::string>& Recent() const { return recent_; }
    const std::string& CustomDimension01() const { return dimension01_; }

private:
    void Append(const char* kind, const std::string& text);

    std::filesystem::path file_;
    std::deque<std::string> recent_;
    std::string dimension01_;
};

}  // namespace trellis::platform
