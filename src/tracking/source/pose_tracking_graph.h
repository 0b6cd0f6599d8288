#pragma once

#include "engine/scene/sequence.h"
#include "tracking/source/graph_runner.h"

namespace trellis {

enum class ModelComplexity { Lite = 0, Full = 1, Heavy = 2 };

// The main tracker's settings, and its run. The settings are read when a run starts.
class PoseTrackingGraph {
public:
    // The detector's file, then the landmark model's. Throws std::invalid_argument for an unknown complexity.
    std::array<std::filesystem::path, 2> RequiredModels() const;
    BlazePose::Options Configure() const;

    void StartRun(platform::CameraClock clock) { runner_.emplace(Configure(), smoothSegmentation, clock); }
    void Stop() { runner_.reset(); }
    bool IsRunning() const { return runner_.has_value(); }

    // These need a run. A frame may be added on any thread.
    void AddFrame(platform::FramePtr frame) { runner_->Submit(std::move(frame)); }
    std::optional<PoseTrackingResult> TakeResult() { return runner_->Take(); }
    std::optional<std::string> Failure() const { return runner_->Failure(); }
    // An empty result if the run stops first.
    Task<PoseTrackingResult> WaitNext();

    ModelComplexity modelComplexity = ModelComplexity::Full;
    bool smoothLandmarks = true;
    bool enableSegmentation = true;
    bool smoothSegmentation = true;

private:
    static constexpr float _minDetectionConfidence = 0.5F;
    static constexpr float _minTrackingConfidence = 0.5F;

    std::optional<GraphRunner> runner_;
};

}  // namespace trellis
