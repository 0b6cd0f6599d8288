/*
 * Records events as tab-separated lines of time, kind and text in a local file, and keeps the
 * latest design events in memory. The public methods all write through Append, which does nothing
 * until a file is set.
 */
#include "platform/analytics.h"

#include <ctime>
#include <fstream>

#include "platform/files.h"

namespace trellis::platform {

namespace {
constexpr std::size_t kRecentEvents = 256;
}

void Analytics::Initialize() {
    Append("run", "start");
}

void Analytics::SendDesignEvent(const std::string& name) {
    recent_.push_back(name);
    if (recent_.size() > kRecentEvents) recent_.pop_front();
    Append("design", name);
}

void Analytics::SetCustomDimension01(const std::string& value) {
    dimension01_ = value;
    Append("dimension01", value);
}

// A folder that cannot be written is reported by the settings store, which shares it.
void Analytics::Append(const char* kind, const std::string& text) {
    if (file_.empty()) return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // The size is checked before writing, so the last line may take the file past the limit. A
    // missing file sets `error` and skips the rename.
    if (!error && size >= kMaxFileBytes) std::filesystem::rename(file_, file_.string() + ".1", error);
    if (!EnsurePrivateFile(file_)) return;
    std::ofstream(file_, std::ios::app) << std::time(nullptr) << '\t' << kind << '\t' << text << '\n';
}

}  // namespace trellis::platform
