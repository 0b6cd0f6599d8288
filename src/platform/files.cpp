/*
 * Finds the program's data and the user's folder, and reads or creates files there through POSIX
 * calls. `ReadFile` and `EnsurePrivateFile` both open through `OpenRegular`, which turns away
 * anything but a regular file. Failures come back as an empty result or false, and most refusals
 * are logged as well.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"

namespace trellis::platform {

namespace fs = std::filesystem;

// The link is resolved once, at the first call, so the working directory does not matter.
fs::path DataPath(std::string_view relative) {
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    return root / relative;
}

std::optional<std::string> ReadDataFile(std::string_view relative) {
    auto content = ReadFile(DataPath(relative));
    if (!content) LogError("Missing data file: {}", DataPath(relative).string());
    return content;
}

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Opened without waiting, which a pipe would otherwise do until something writes to it. Anything but a
// regular file is refused, and named in a logged error.
int OpenRegular(const fs::path& path, int flags) {
    // The kind is asked of the opened file and not of its path, so the answer holds for exactly
    // what will be read or written.
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Not logged, since a missing file can be quite normal.
    if (file < 0) return file;
    struct stat about {};
    const bool known = fstat(file, &about) == 0;
    if (known && S_ISREG(about.st_mode)) {
        // Waiting is turned back on, as the flag was needed only for the opening.
        fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    LogError("{} is {}, so it is not used", path.string(), known ? KindOf(about.st_mode) : "unreadable");
    close(file);
    return -1;
}

fs::path AbsoluteOrNone(const char* path) {
    return path && fs::path(path).is_absolute() ? fs::path(path) : fs::path();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t largest) {
    const int file = OpenRegular(path, O_RDONLY);
    if (file < 0) return std::nullopt;
    struct stat about {};
    const auto refuseAsLarge = [&](std::uintmax_t size) {
        LogError("{} is larger than it can be ({} bytes), so it is not used", path.string(), size);
        close(file);
        return std::nullopt;
    };
    if (fstat(file, &about) == 0 && static_cast<std::uintmax_t>(about.st_size) > largest)
        return refuseAsLarge(static_cast<std::uintmax_t>(about.st_size));
    std::string content;
    char block[1 << 16];
    ssize_t got = 0;
    // A read that a signal interrupts is tried again.
    while ((got = read(file, block, sizeof block)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) content.append(block, static_cast<std::size_t>(got));
        // It may grow while it is read.
        if (content.size() > largest) return refuseAsLarge(content.size());
    }
    close(file);
    // An error midway gives nothing at all, not the part read so far.
    if (got < 0) return std::nullopt;
    return content;
}

bool IsRegularFile(const fs::path& path) {
    struct stat about {};
    if (stat(path.c_str(), &about) != 0) return false;
    if (S_ISREG(about.st_mode)) return true;
    LogError("{} is {}, so it is not used", path.string(), KindOf(about.st_mode));
    return false;
}

fs::path UserDataDirectory() {
    // The rules for these folders say that a relative path is to be ignored.
    if (fs::path dataHome = AbsoluteOrNone(std::getenv("XDG_DATA_HOME")); !dataHome.empty()) {
        return dataHome / "trellisplay";
    }
    fs::path home = AbsoluteOrNone(std::getenv("HOME"));
    // Without a usable HOME, the system's user database is asked.
    if (home.empty()) {
        std::string buffer(1 << 14, '\0');
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
            home = AbsoluteOrNone(found->pw_dir);
        }
    }
    return home.empty() ? fs::path() : home / ".local/share/trellisplay";
}

bool EnsurePrivateFile(const fs::path& path) {
    std::error_code error;
    // True only if a folder was created, so one that was there before keeps its permissions. Of
    // several new folders, only the innermost is restricted here.
    if (fs::create_directories(path.parent_path(), error)) {
        fs::permissions(path.parent_path(), fs::perms::owner_all, error);
    }
    // Without O_TRUNC, what an existing file holds is kept.
    const int file = OpenRegular(path, O_CREAT | O_WRONLY);
    if (file < 0) return false;
    // The mode given on opening applies only to a new file; this restricts an existing one as
    // well.
    fchmod(file, S_IRUSR | S_IWUSR);
    close(file);
    return true;
}

}  // namespace trellis::platform
