#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace trellis {

// How surely each pixel of the camera picture belongs to the player, 0..255, top row first.
struct PersonMask {
    glm::ivec2 size;
    std::vector<std::uint8_t> coverage;
};

// Turns the landmark model's labels of its crop into a mask of the whole picture.
class PoseSegmentation {
public:
    explicit PoseSegmentation(glm::ivec2 labelSize);

    // Smooths the labels, which are logits, and keeps edges higher than about `sigmaColor` sharp.
    void LabelToTex(std::span<const float> labels, float sigmaColor);
    // `cropMatrix` maps viewport coordinates to the crop's.
    void TransformToCameraMask(const Mat4& cropMatrix, glm::ivec2 cameraSize, PersonMask& mask) const;

private:
    float Smoothed(glm::ivec2 centre, float sigmaColor) const;

    glm::ivec2 size_;
    std::vector<float> labelBuffer_;
    std::vector<float> labelTexture_;
};

}  // namespace trellis
