#pragma once

#include "platform/body/body_pose.h"
#include "tracking/pose/filters.h"
#include "tracking/pose/model_input.h"
#include "tracking/pose/pose_detect.h"
#include "tracking/pose/pose_segmentation.h"

namespace trellis {

// x, y, z, and the model's raw visibility: a logit, positive for a point that can be seen.
using Landmarks = PerBodyPoint<Vec4>;

struct PoseLandmarkResult {
    // 0..1: how surely there is a body in the crop. The landmarks are always finite.
    float score = 0;
    // Not mirrored. The landmark model gives square coordinates, which BlazePose turns into the viewport's.
    Landmarks viewportLandmarks;
    // Metres from the middle of the hips, y up.
    std::optional<Landmarks> worldLandmarks;
    std::optional<PersonMask> SegmentationTexture;
    // The model's own two keypoints for the next crop, in square coordinates.
    std::array<Vec2, 2> alignmentPoints;
};

// A point in shares of the crop from its top left, moved to the confidence-weighted middle of the heat
// map's cells of `channel` in the 7 by 7 window about its own cell, the confidence being the sigmoid of a
// cell. Unchanged where no cell of the window is at least half sure of the point. The map is `shape`'s
// rows, columns and channels, row by row.
Vec2 RefineOnHeatMap(Vec2 point, std::span<const float> heatMap, glm::ivec3 shape, int channel);

// The pipeline's second stage: reads the landmarks from a crop that holds the body upright.
class PoseLandmarkDetect {
public:
    struct Options {
        std::filesystem::path modelPath;
        bool useWorldLandmarks = true;
        bool useFilter = true;
        Vec3 filterVelocityScale{10, 10, 2};
        // When set, the landmarks are smoothed by these instead, in sizes of the body a second.
        std::optional<OneEuroFilter::Options> oneEuro;
        Vec2 poseShift{0, 0};
        Vec2 poseScale{1.5F, 1.5F};
        // Read once, when the model is built.
        bool enableSegmentation = false;
        float segmentationSigma = 1;
        AspectMode aspectMode = AspectMode::Fit;
        // What the model sees of a crop that reaches beyond the picture. Black edges are edges of a body to
        // it, and pull the points of a player near the picture's edge inwards.
        Border border = Border::Black;
        // Moves each point onto the middle of its patch of the model's heat map, which is surer than the
        // point the model gives where the limb is plain to see.
        bool refineOnHeatMap = false;
        // That run the model; 1 runs it on the calling thread.
        int threads = 1;
    };

    // Throws ModelError.
    explicit PoseLandmarkDetect(const Options& initialOptions);

    // The same result object every time. The filters take their time from the frame.
    PoseLandmarkResult& Invoke(const platform::Frame& texture, const PoseDetection& detection);
    // A picture alone does not say where to crop: use Invoke(texture, detection).
    void Invoke(const platform::Frame& texture) = delete;

    // From square coordinates to those of the last call's crop.
    const Mat4& CropMatrix() const { return cropMatrix_; }
    // What the model last saw: RGB from 0 to 1, top row first.
    std::span<const float> InputPicture() { return model_.Input(); }
    glm::ivec2 InputPictureSize() const { return inputSize_; }
    void UpdateFilterScale(Vec3 scale);

    // The next crop's keypoints from the hips and the nose of a result in square coordinates.
    static PoseDetection LandmarkToDetection(const PoseLandmarkResult& result);

    Options options;

private:
    void Refine(std::span<float> landmarks) const;
    Mat4 CalcCropMatrix(const PoseDetection& detection) const;
    bool DecodeLandmarks();
    void Smooth(double timestamp);
    void DecodeWorldLandmarks();

    platform::Interpreter model_;
    glm::ivec2 inputSize_;
    Mat4 cropMatrix_{1};
    std::vector<RelativeVelocityFilter3D> filters_;
    std::vector<OneEuroFilter3D> oneEuroFilters_;
    Vec3 appliedVelocityScale_;
    std::optional<PoseSegmentation> segmentation_;
    PoseLandmarkResult result_;
};

}  // namespace trellis
