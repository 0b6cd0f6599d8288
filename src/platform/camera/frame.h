#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace trellis::platform {

// One picture of a camera: upright, with square pixels, and not mirrored.
struct Frame {
    static constexpr int kBytesPerPixel = 4;

    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;  // Top row first.
    // When it was taken. Only differences between frames of one source have a meaning.
    double seconds = 0;
};

// Frames never change once they are shared, so threads pass them around freely.
using FramePtr = std::shared_ptr<const Frame>;

struct ResolutionStruct {
    int width = 0;
    int height = 0;
    double frameRate = 0;

    bool operator==(const ResolutionStruct&) const = default;
};

// What can be wrong with a camera, as localization keys.
namespace camera_problem {
inline constexpr const char* kDenied = "camera.denied";
inline constexpr const char* kBusy = "camera.busy";
inline constexpr const char* kUnplugged = "camera.unplugged";
// Named at start, and not there: the stand-in would play instead.
inline constexpr const char* kMissing = "camera.missing";
inline constexpr const char* kSilent = "camera.silent";
inline constexpr const char* kBadVideo = "camera.badVideo";
inline constexpr const char* kNotVideo = "camera.notVideo";
inline constexpr const char* kNoPicture = "camera.noPicture";
inline constexpr const char* kNotCamera = "camera.notCamera";
inline constexpr const char* kBadModel = "camera.badModel";
}  // namespace camera_problem

class CameraError : public std::runtime_error {
public:
    CameraError(const char* problemKey, const std::string& message)
        : std::runtime_error(message), problem(problemKey) {}

    // One of `camera_problem`, for the player; the message is for the log.
    const char* problem;
};

}  // namespace trellis::platform
