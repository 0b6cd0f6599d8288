#pragma once

#include <string>

namespace trellis {

// Names a baked sound: "ui/tap" is made from data/sounds/ui/tap.notes. It loads nothing. An empty clip
// plays nothing; a missing file is named in one logged error when it is first played.
struct AudioClip {
    AudioClip() = default;
    AudioClip(const char* name) : name(name) {}
    AudioClip(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string name;
};

}  // namespace trellis
