#include "platform/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"

namespace trellis::platform {

namespace fs = std::filesystem;

fs::path DataPath(std::string_view relative) {
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    return root / relative;
}

std::optional<std::string> ReadDataFile(std::string_view relative) {
    auto content = ReadFile(DataPath(relative));
    if (!content) LogError("Missing data file: {}", DataPath(relative).string());
    return content;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

fs::path UserDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "trellisplay";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/trellisplay";
}

bool EnsurePrivateFile(const fs::path& path) {
    std::error_code error;
    if (fs::create_directories(path.parent_path(), error)) {
        fs::permissions(path.parent_path(), fs::perms::owner_all, error);
    }
    const int file = open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    fchmod(file, S_IRUSR | S_IWUSR);
    close(file);
    return true;
}

}  // namespace trellis::platform
