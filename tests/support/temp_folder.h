/*
 * Gives a test a uniquely named folder under the system's temporary one and deletes it with all
 * its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace trellis {

// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "trellis-XXXXXX";
        // Replaces the X's in place, so pattern holds the real name only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace trellis
