#pragma once

#include "platform/camera/frame.h"
#include "platform/model/interpreter.h"
#include "tracking/pose/geometry.h"
#include "tracking/pose/ssd_anchors.h"

namespace trellis {

// Where a body is, in square coordinates with y from the top.
struct PoseDetection {
    static constexpr float kNoPose = -1;

    float score = kNoPose;
    NormalizedRect rect;
    // The first is the middle of the hips; the second lies above the head, on a circle around the body.
    std::vector<Vec2> keypoints;
};

// Detections in order of falling score, each of the best that remain blended with all those that remain and
// overlap it by at least `iouThreshold`: its box and keypoints the score-weighted mean of theirs, its score
// its own. At most `most` of them.
std::vector<PoseDetection> BlendOverlapping(std::span<const PoseDetection> byScore, float iouThreshold,
                                            std::size_t most);

// The pipeline's first stage: finds a body anywhere in the picture.
class PoseDetect {
public:
    struct Options {
        std::filesystem::path modelPath;
        AspectMode aspectMode = AspectMode::Fit;
        float scoreThreshold = 0.5F;
        bool useNonMaxSuppression = false;
        // Each detection becomes the blend of those that overlap it (by `iouThreshold`), weighted by their
        // scores: the anchors around a body each place it a little differently, and their mean is surer
        // than the best of them. Takes the place of the suppression.
        bool blendOverlapping = false;
        float iouThreshold = 0.3F;
        // That run the model; 1 runs it on the calling thread.
        int threads = 1;
    };

    // Throws ModelError.
    explicit PoseDetect(const Options& options);

    void Invoke(const platform::Frame& texture);
    // The best detection of the last picture, or one with the score `kNoPose`.
    PoseDetection GetResults();

private:
    PoseDetection Decode(std::size_t anchor, float score) const;
    void Suppress();

    Options options_;
    platform::Interpreter model_;
    glm::ivec2 inputSize_;
    std::vector<SsdAnchor> anchors_;
    std::vector<PoseDetection> results_;
};

}  // namespace trellis
