/*
 * Turns the model's logits into probabilities, smooths them with a small edge-keeping filter, and
 * resamples them into one byte for each camera pixel. LabelToTex has to run first, since
 * TransformToCameraMask reads the smoothed cells it left behind. Both cell buffers get their size
 * once, in the constructor, so the labels passed in must hold at least that many values.
 */
#include "tracking/pose/pose_segmentation.h"

#include "tracking/pose/model_input.h"

namespace trellis {
namespace {

// In labels.
constexpr int kRadius = 1;
constexpr float kSigmaSpace = 1;
constexpr float kLeastSigmaColor = 1e-3F;

}  // namespace

PoseSegmentation::PoseSegmentation(glm::ivec2 labelSize)
    : size_(labelSize),
      labelBuffer_(static_cast<std::size_t>(size_.x) * size_.y),
      labelTexture_(labelBuffer_) {}

void PoseSegmentation::LabelToTex(std::span<const float> labels, float sigmaColor) {
    for (std::size_t i = 0; i < labelBuffer_.size(); ++i) {
        // A NaN label counts as 0, since one NaN would spread to its neighbours through the sums.
        // A logit of 0 becomes 0.5.
        labelBuffer_[i] = std::isnan(labels[i]) ? 0 : 1 / (1 + std::exp(-labels[i]));
    }
    // A second pass, because Smoothed reads neighbours on all sides and needs them already
    // converted.
    for (int i = 0; i < size_.x * size_.y; ++i) {
        // The lower bound keeps Smoothed from dividing by zero.
        labelTexture_[i] = Smoothed({i % size_.x, i / size_.x}, std::max(sigmaColor, kLeastSigmaColor));
    }
}

float PoseSegmentation::Smoothed(glm::ivec2 centre, float sigmaColor) const {
    const auto label = [&](glm::ivec2 at) { return labelBuffer_[at.y * size_.x + at.x]; };
    float sum = 0;
    float weights = 0;
    for (int y = -kRadius; y <= kRadius; ++y) {
        for (int x = -kRadius; x <= kRadius; ++x) {
            // At the border the nearest edge cell stands in for the cells outside.
            const float value = label(glm::clamp(centre + glm::ivec2(x, y), glm::ivec2(0), size_ - 1));
            const Vec3 apart{Vec2(x, y) / kSigmaSpace, (value - label(centre)) / sigmaColor};
            // A direct neighbour of equal value weighs exp(-0.5), about 0.61; one that also
            // differs by sigmaColor weighs exp(-1), about 0.37.
            const float weight = std::exp(-glm::dot(apart, apart) / 2);
            sum += weight * value;
            weights += weight;
        }
    }
    // The centre cell weighs 1, so the divisor is at least 1.
    return sum / weights;
}

void PoseSegmentation::TransformToCameraMask(const Mat4& cropMatrix, glm::ivec2 cameraSize,
                                             PersonMask& mask) const {
    mask.size = cameraSize;
    mask.coverage.resize(static_cast<std::size_t>(cameraSize.x) * cameraSize.y);
    const PixelWalk walk(cropMatrix, cameraSize, size_);
    const auto read = [this](int index) { return labelTexture_[index]; };
    auto out = mask.coverage.begin();
    for (int y = 0; y < cameraSize.y; ++y) {
        for (int x = 0; x < cameraSize.x; ++x) {
            *out++ = static_cast<std::uint8_t>(255 * SampleBilinear<float>(walk.At(x, y), size_, read));
        }
    }
}

}  // namespace trellis
