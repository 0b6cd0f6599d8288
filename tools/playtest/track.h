#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/body/body_pose.h"
#include "tracking/source/pose_tracking_graph.h"

namespace trellis::playtest {

struct TrackedFrame {
    // Pixels of the file's picture from its top left, not mirrored. Empty when nobody was found.
    std::optional<PerBodyPoint<glm::vec2>> points;
    bool detectorRan = false;
    // CPU time of the tracking, without the decoding.
    double ms = 0;
};

// Takes every frame of a photo or a video through the main tracker. Throws std::runtime_error if the file
// or a model cannot be read.
void Track(const std::filesystem::path& file, const std::function<void(const TrackedFrame&)>& onFrame,
           ModelComplexity complexity = ModelComplexity::Full, bool smoothLandmarks = true);

}  // namespace trellis::playtest
