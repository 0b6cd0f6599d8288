/*
 * Runs the detector model on a whole frame and turns its raw outputs into the best detection.
 * Invoke only fills and runs the model; GetResults then decodes the anchors that score high
 * enough, sorts them, and blends or suppresses overlaps if the options ask for it. It reads the
 * outputs of the last Invoke, so calling it again without a new frame decodes the same picture.
 */
#include "tracking/pose/pose_detect.h"

#include "tracking/pose/model_input.h"

namespace trellis {
namespace {

enum Output { kBoxes, kScores, kOutputCount };

// A box's centre and size come before the keypoints.
constexpr std::size_t kBoxValues = 4;
constexpr std::size_t kFewestKeypoints = 2;
constexpr std::size_t kMostKept = 100;

}  // namespace

PoseDetect::PoseDetect(const Options& options)
    : options_(options),
      model_(options.modelPath, options.threads),
      inputSize_(InputSize(model_, options.modelPath)),
      anchors_(SsdAnchorsCalculator::Generate({.inputSize = inputSize_})) {
    const std::vector<platform::Tensor>& outputs = model_.Outputs();
    // Decode and GetResults index the outputs without checks, relying on this one: a score for
    // each anchor, and at least 4 + 2 * 2 = 8 box values for each. The two keypoints are what the
    // landmark stage needs to place its crop.
    if (outputs.size() < kOutputCount || outputs[kScores].values.size() != anchors_.size() ||
        outputs[kBoxes].values.size() < anchors_.size() * (kBoxValues + 2 * kFewestKeypoints)) {
        throw platform::ModelError(options.modelPath, "it is not a pose detector");
    }
}

void PoseDetect::Invoke(const platform::Frame& texture) {
    FillInput(model_, texture, TextureMatrix(options_.aspectMode, texture.size, inputSize_), -1);
    model_.Invoke();
}

PoseDetection PoseDetect::GetResults() {
    results_.clear();
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        // The model gives raw scores; a raw 0 becomes 0.5, which just passes the default
        // threshold.
        const float score = 1 / (1 + std::exp(-model_.Outputs()[kScores].values[i]));
        if (score >= options_.scoreThreshold) results_.push_back(Decode(i, score));
    }
    // Blending and suppression both take the first of what remains as the best, and so does the
    // return below. Equal scores keep the order of their anchors.
    std::stable_sort(results_.begin(), results_.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    if (options_.blendOverlapping) {
        // The blend is built in a vector of its own, so `results_` can be read as input until it
        // is replaced.
        results_ = BlendOverlapping(results_, options_.iouThreshold, kMostKept);
    } else if (options_.useNonMaxSuppression) {
        Suppress();
    }
    return results_.empty() ? PoseDetection() : results_.front();
}

PoseDetection PoseDetect::Decode(std::size_t anchor, float score) const {
    const std::vector<float>& boxes = model_.Outputs()[kBoxes].values;
    const std::size_t stride = boxes.size() / anchors_.size();
    const auto pair = [&](std::size_t at) {
        // Box values are in input pixels, while anchors run from 0 to 1. With an input 200 wide,
        // an offset of 20 from an anchor at 0.5 puts the centre at 0.6; a width of 40 is 0.2, so
        // the left edge is at 0.5.
        return Vec2(boxes[anchor * stride + at], boxes[anchor * stride + at + 1]) / Vec2(inputSize_);
    };
    const Vec2 origin{anchors_[anchor].x, anchors_[anchor].y};
    const Vec2 size = pair(2);
    const Vec2 corner = origin + pair(0) - size / 2.F;
    PoseDetection detection{.score = score, .rect = {corner.x, corner.y, size.x, size.y}};
    for (std::size_t at = kBoxValues; at + 1 < stride; at += 2)
        detection.keypoints.push_back(origin + pair(at));
    return detection;
}

void PoseDetect::Suppress() {
    std::size_t kept = 0;
    // Works in place: the first `kept` entries are the survivors, and a swap only moves an already
    // rejected entry back to `i`, so nothing still to be looked at is lost.
    for (std::size_t i = 0; i < results_.size() && kept < kMostKept; ++i) {
        const auto overlaps = [&](const PoseDetection& better) {
            return IntersectionOverUnion(better.rect, results_[i].rect) >= options_.iouThreshold;
        };
        if (std::none_of(results_.data(), results_.data() + kept, overlaps))
            std::swap(results_[kept++], results_[i]);
    }
    results_.resize(kept);
}

std::vector<PoseDetection> BlendOverlapping(std::span<const PoseDetection> byScore, float iouThreshold,
                                            std::size_t most) {
    std::vector<PoseDetection> blended;
    std::vector<bool> taken(byScore.size(), false);
    for (std::size_t best = 0; best < byScore.size() && blended.size() < most; ++best) {
        if (taken[best]) continue;
        const PoseDetection& first = byScore[best];
        float weight = 0;
        Vec4 box{0};
        std::vector<Vec2> keypoints(first.keypoints.size(), Vec2(0));
        // Starts at the best itself, which overlaps itself fully and so joins its own blend. A box
        // without area overlaps nothing, not even itself; with a threshold above 0 its weight
        // stays 0 and it is passed on as it is.
        for (std::size_t i = best; i < byScore.size(); ++i) {
            const PoseDetection& other = byScore[i];
            // Overlap is measured against the best box, not the growing blend, so a chain of
            // neighbours cannot pull the blend away.
            if (taken[i] || IntersectionOverUnion(first.rect, other.rect) < iouThreshold ||
                other.keypoints.size() != keypoints.size())
                continue;
            taken[i] = true;
            weight += other.score;
            // Scores 0.9 and 0.6 with x at 0.2 and 0.3 give (0.18 + 0.18) / 1.5 = 0.24.
            box += other.score * Vec4(other.rect.x, other.rect.y, other.rect.width, other.rect.height);
            for (std::size_t k = 0; k < keypoints.size(); ++k)
                keypoints[k] += other.score * other.keypoints[k];
        }
        // Scores of 0 weigh nothing: the best then stands alone.
        if (!(weight > 0)) {
            blended.push_back(first);
            continue;
        }
        box /= weight;
        for (Vec2& keypoint : keypoints) keypoint /= weight;
        blended.push_back(
            {.score = first.score, .rect = {box.x, box.y, box.z, box.w}, .keypoints = std::move(keypoints)});
    }
    return blended;
}

}  // namespace trellis
