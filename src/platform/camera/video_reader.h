#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/camera/frame.h"

namespace trellis::platform {

// Decodes a video, a photo or a camera's stream. Whatever goes wrong throws CameraError.
class VideoReader {
public:
    // Larger pictures are scaled down to this many pixels on their longer side.
    static constexpr int kLongestSide = 800;

    explicit VideoReader(const std::filesystem::path& file);
    // The device gives what it has that is nearest to `wanted`.
    VideoReader(const std::filesystem::path& device, const ResolutionStruct& wanted);
    ~VideoReader();

    // Empty at a file's end, and while a camera has no new picture: it does not wait for one. A file's
    // seconds count from its first frame.
    std::optional<Frame> Next();

    // The upright size of the last picture before it was scaled.
    glm::ivec2 SourceSize() const;

private:
    class Decoder;

    std::unique_ptr<Decoder> decoder_;
};

}  // namespace trellis::platform
