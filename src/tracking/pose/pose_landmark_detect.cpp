/*
 * Crops the frame around a detected body, runs the landmark model on the crop and brings its
 * points back into square coordinates. Invoke sets the crop matrix first, because decoding inverts
 * it; smoothing, world landmarks and the segmentation mask follow only if all decoded values are
 * finite. The filters and the result live on between calls, so frames must come in order of time.
 * BlazePose closes the loop: it derives the next crop from this result, and only then converts the
 * landmarks to viewport coordinates in place.
 */
#include "tracking/pose/pose_landmark_detect.h"

#include "tracking/pose/model_input.h"

namespace trellis {
namespace {

enum Output { kLandmarks, kScore, kLabels, kHeatMap, kWorldLandmarks, kOutputCount };

// x, y, z, visibility and presence of the 33 landmarks, and then of the model's own points.
constexpr std::size_t kLandmarkStride = 5;
constexpr std::size_t kWorldStride = 3;
// The two points after the body's become `alignmentPoints`, from which BlazePose can place the
// next crop.
constexpr std::size_t kPointsRead = kBodyPointCount + 2;

constexpr int kFilterWindow = 5;
constexpr float kFilterVelocityScale = 10;
constexpr float kLeastScaleChange = 1e-5F;
// Keeps the scale in Smooth finite when all landmarks fall on one spot: it is then 10000 at most.
constexpr float kLeastBodySize = 1e-4F;
// How far beyond the nose the crop's circle lies, seen from the hips.
constexpr float kHeadroom = 1.2F;
// The window of heat-map cells on each side of a point's own cell.
constexpr int kHeatMapReach = 3;
// If no cell in the window reaches this, the heat map has no say and the point stays where the
// landmark output put it. It is the sureness of a raw value of 0.
constexpr float kLeastSureness = 0.5F;

bool IsLandmarkModel(const std::vector<platform::Tensor>& outputs) {
    // Checked once at construction, since the decoding copies and indexes these outputs without
    // looking at their length.
    return outputs.size() >= kOutputCount &&
           outputs[kLandmarks].values.size() >= kPointsRead * kLandmarkStride &&
           outputs[kLabels].shape.size() == 4 && outputs[kHeatMap].shape.size() == 4 &&
           outputs[kWorldLandmarks].values.size() >= kBodyPointCount * kWorldStride;
}

}  // namespace

PoseLandmarkDetect::PoseLandmarkDetect(const Options& initialOptions)
    : options(initialOptions),
      model_(options.modelPath, options.threads),
      inputSize_(InputSize(model_, options.modelPath)),
      filters_(kBodyPointCount,
               {kFilterWindow, kFilterVelocityScale, DistanceEstimationMode::LegacyTransition}) {
    if (!IsLandmarkModel(model_.Outputs()))
        throw platform::ModelError(options.modelPath, "it is not a landmark model");
    UpdateFilterScale(options.filterVelocityScale);
    // Smooth chooses its filter by whether this list is empty, so a later change to
    // `options.oneEuro` has no effect. Likewise `segmentation_` decides about the mask, not
    // `enableSegmentation`.
    if (options.oneEuro) oneEuroFilters_.assign(kBodyPointCount, OneEuroFilter3D(*options.oneEuro));
    const platform::TensorShape& labels = model_.Outputs()[kLabels].shape;
    if (options.enableSegmentation) segmentation_.emplace(glm::ivec2(labels[2], labels[1]));
}

PoseLandmarkResult& PoseLandmarkDetect::Invoke(const platform::Frame& texture,
                                               const PoseDetection& detection) {
    cropMatrix_ = CalcCropMatrix(detection);
    // Read from the right: viewport to square, then square to crop. The mask below needs the same
    // matrix to find its way back to the camera picture.
    const Mat4 viewportToCrop = cropMatrix_ * TextureMatrix(options.aspectMode, texture.size, inputSize_);
    FillInput(model_, texture, viewportToCrop, 0, options.border);
    model_.Invoke();

    // One value that is not finite would stay in the filters for good.
    if (!DecodeLandmarks()) return result_ = {};
    // Smooths the viewport landmarks alone; the alignment points and world landmarks stay as the
    // model gave them.
    if (options.useFilter) Smooth(texture.seconds);
    if (options.useWorldLandmarks) DecodeWorldLandmarks();
    if (segmentation_) {
        // The texture is kept from frame to frame and made again only after a result that was not
        // finite has cleared it.
        if (!result_.SegmentationTexture) result_.SegmentationTexture.emplace();
        segmentation_->LabelToTex(model_.Outputs()[kLabels].values, options.segmentationSigma);
        segmentation_->TransformToCameraMask(viewportToCrop, texture.size, *result_.SegmentationTexture);
    }
    return result_;
}

void PoseLandmarkDetect::UpdateFilterScale(Vec3 scale) {
    // Remembers what the filters hold, so that Smooth can notice when a caller has changed the
    // public option.
    options.filterVelocityScale = appliedVelocityScale_ = scale;
    for (RelativeVelocityFilter3D& filter : filters_) filter.SetVelocityScale(scale);
}

// Expects landmarks still in square coordinates, y up, and gives keypoints with y from the top.
// Hips at (0.5, 0.4) and a nose at (0.5, 0.8) put the top at 0.4 + 1.2 * 0.4 = 0.88, so the
// keypoints are (0.5, 0.6) and (0.5, 0.12). The box is left empty, as CalcCropMatrix reads only
// the keypoints.
PoseDetection PoseLandmarkDetect::LandmarkToDetection(const PoseLandmarkResult& result) {
    const Landmarks& points = result.viewportLandmarks;
    const Vec2 hips = (points[BodyPointIndex::LeftHip] + points[BodyPointIndex::RightHip]) / 2.F;
    const Vec2 top = hips + kHeadroom * (Vec2(points[BodyPointIndex::Nose]) - hips);
    return {.score = result.score, .keypoints = {{hips.x, 1 - hips.y}, {top.x, 1 - top.y}}};
}

Mat4 PoseLandmarkDetect::CalcCropMatrix(const PoseDetection& detection) const {
    // Both keypoints are required: `at` throws when one is missing.
    const Vec2 centre = detection.keypoints.at(0);
    const Vec2 down = centre - detection.keypoints.at(1);
    // The second keypoint lies on the circle around the body, so the crop's side is the diameter:
    // keypoints at (0.5, 0.6) and (0.5, 0.12) give 0.96.
    const float side = 2 * glm::length(down);
    // The turn puts the second keypoint straight above the hips. For an upright body, `down` is
    // (0, 0.48), its angle 90 degrees and the rotation -180: the half turn undoes the flip of y in
    // CalcMatrix, but leaves x mirrored.
    const Mat4 crop = RectTransformationCalculator::CalcMatrix(
        {.rect = {centre.x - side / 2, centre.y - side / 2, side, side},
         .rotationDegree = -kRadToDeg * (std::atan2(down.y, down.x) + kPi / 2),
         .shift = options.poseShift,
         .scale = options.poseScale});
    // That crop is a mirror image, in which the model would take the player's left for the right.
    return ComposeMatrix({1, 0, 0}, kNoRotation, {-1, 1, 1}) * crop;
}

// Moves a point to the mean of the heat-map cells around it, weighted by their sureness. Point and
// rows both count from the top.
Vec2 RefineOnHeatMap(Vec2 point, std::span<const float> heatMap, glm::ivec3 shape, int channel) {
    const int rows = shape.x;
    const int columns = shape.y;
    const int channels = shape.z;
    // Truncated as a cell's index: a point just outside the crop still has the cells of its edge.
    const int column = static_cast<int>(point.x * static_cast<float>(columns));
    const int row = static_cast<int>(point.y * static_cast<float>(rows));
    float sum = 0;
    float peak = 0;
    Vec2 weighted{0};
    // With 64 columns, x = 0.5 is column 32 and the window runs from 29 to 35. It is cut at the
    // map's edges; for a point far outside nothing is left, and the point comes back unchanged.
    for (int y = std::max(0, row - kHeatMapReach); y <= std::min(rows - 1, row + kHeatMapReach); ++y) {
        for (int x = std::max(0, column - kHeatMapReach); x <= std::min(columns - 1, column + kHeatMapReach);
             ++x) {
            const float raw = heatMap[(static_cast<std::size_t>(y) * columns + x) * channels + channel];
            const float sureness = 1 / (1 + std::exp(-raw));
            // A raw value that is not a number makes the sum one too, and the negated test below
            // then returns the point unchanged.
            sum += sureness;
            peak = std::max(peak, sureness);
            weighted += sureness * Vec2(x, y);
        }
    }
    // A cell's index, not its middle, is where the model puts a point of that cell.
    if (!(peak >= kLeastSureness) || !(sum > 0)) return point;
    // Sureness 0.9 in column 32 and 0.3 in column 33 average to 32.25, which is 0.504 of 64
    // columns.
    return weighted / sum / Vec2(columns, rows);
}

void PoseLandmarkDetect::Refine(std::span<float> landmarks) const {
    const platform::Tensor& heatMap = model_.Outputs()[kHeatMap];
    const glm::ivec3 shape{heatMap.shape[1], heatMap.shape[2], heatMap.shape[3]};
    const Vec2 side = inputSize_;
    // Channel `i` belongs to point `i`; points beyond the map's channels keep their place. Only x
    // and y change, and they stay in input pixels.
    for (int i = 0; i < std::min<int>(kPointsRead, shape.z); ++i) {
        float* raw = &landmarks[i * kLandmarkStride];
        const Vec2 refined = RefineOnHeatMap(Vec2(raw[0], raw[1]) / side, heatMap.values, shape, i) * side;
        raw[0] = refined.x;
        raw[1] = refined.y;
    }
}

bool PoseLandmarkDetect::DecodeLandmarks() {
    const Mat4 toSquare = glm::inverse(cropMatrix_);
    // The length of the first column is the crop's side in the square, 0.96 for a crop of that
    // side at a pose scale of 1. The crop matrix leaves z alone, so depth has to be scaled by hand
    // below.
    const float scale = glm::length(Vec3(toSquare[0]));
    // The model counts in input pixels, from one edge of the crop to the other: its far edge is the
    // input's width, not the last pixel's index.
    const Vec2 side = inputSize_;
    result_.score = model_.Outputs()[kScore].values[0];
    bool finite = std::isfinite(result_.score);
    std::array<float, kPointsRead * kLandmarkStride> landmarks;
    // A copy, because Refine writes into it.
    std::copy_n(model_.Outputs()[kLandmarks].values.begin(), landmarks.size(), landmarks.begin());
    if (options.refineOnHeatMap) Refine(landmarks);
    for (std::size_t i = 0; i < kPointsRead; ++i) {
        const float* raw = &landmarks[i * kLandmarkStride];
        const Vec3 point =
            toSquare * Vec4(raw[0] / side.x, 1 - raw[1] / side.y, raw[2] * scale * scale / side.x, 1);
        // Gathers the verdict over all points instead of stopping early. On false the result is
        // already partly written, and Invoke clears it.
        finite = finite && IsFinite(point) && std::isfinite(raw[3]);
        if (i < kBodyPointCount) {
            result_.viewportLandmarks[i] = {point, raw[3]};
        } else {
            result_.alignmentPoints[i - kBodyPointCount] = point;
        }
    }
    return finite;
}

void PoseLandmarkDetect::Smooth(double timestamp) {
    // Setting the scale on each filter is only needed after a change of the option. It concerns
    // the relative velocity filters, not the one-euro ones.
    if (glm::distance(options.filterVelocityScale, appliedVelocityScale_) >= kLeastScaleChange) {
        UpdateFilterScale(options.filterVelocityScale);
    }
    Landmarks& points = result_.viewportLandmarks;
    Vec2 low = points[0];
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The body's size is the mean of its box's width and height, taken before smoothing: 0.2 by
    // 0.6 gives 0.4, and so a scale of 2.5.
    const float valueScale = 1 / std::max((high.x - low.x + high.y - low.y) / 2, kLeastBodySize);
    for (int i = 0; i < kBodyPointCount; ++i) {
        // Drops the visibility, which is put back unfiltered.
        const Vec3 point = points[i];
        points[i] = {oneEuroFilters_.empty() ? filters_[i].Apply(timestamp, valueScale, point)
                                             : oneEuroFilters_[i].Apply(timestamp, valueScale, point),
                     points[i].w};
    }
}

void PoseLandmarkDetect::DecodeWorldLandmarks() {
    Landmarks& points = result_.worldLandmarks.emplace();
    for (std::size_t i = 0; i < kBodyPointCount; ++i) {
        const float* raw = &model_.Outputs()[kWorldLandmarks].values[i * kWorldStride];
        // Visibility is borrowed from the viewport landmarks, so DecodeLandmarks must have run for
        // this frame.
        points[i] = {raw[0], -raw[1], raw[2], result_.viewportLandmarks[i].w};
    }
}

}  // namespace trellis
