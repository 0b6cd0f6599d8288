#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/camera/camera_device.h"

namespace trellis::platform {

enum class CameraClock {
    Wall,       // A thread of its own reads the camera.
    Simulated,  // `Step` does, so the same steps give the same frames.
};

// Seconds of the clock that stamps the frames of `CameraClock::Wall`.
double WallSeconds();

// The running picture of one camera. It keeps only the newest frame, and lets through no more frames a
// second than were asked for. Its operations are for the main thread.
class CameraTexture {
public:
    // A camera that sends nothing for so long has failed.
    static constexpr double kSilentSeconds = 6;
    // The platform turns pictures upright as it decodes them, which leaves nothing to do.
    static constexpr float kRotation = 0;
    static constexpr bool kVerticallyFlipped = false;

    CameraTexture(CameraDevice device, const ResolutionStruct& resolution, CameraClock clock);

    // Opens the device. A failure shows in `Failure` and ends the playing.
    void Play();
    // Closes the device and keeps the last frame.
    void Pause();
    bool IsPlaying() const { return playing_ && !Failure(); }
    // Brings a simulated camera up to `now`.
    void Step(double now);

    // Null before the first.
    FramePtr Newest() const;
    glm::ivec2 Size() const;
    std::optional<CameraError> Failure() const;
    CameraClock Clock() const { return clock_; }

    // `listener` gets each frame at once, on the camera's thread. Each owner has one at most, and null
    // removes it; when this returns, the owner's one before is no longer being called.
    void SetListener(const void* owner, std::function<void(FramePtr)> listener);

private:
    void Capture(const std::stop_token& stop);
    // False when there is nothing to read for now.
    bool Advance(double now);
    void Publish(Frame frame, double now);

    const CameraDevice device_;
    const ResolutionStruct resolution_;
    const CameraClock clock_;
    bool playing_ = false;

    // These belong to whichever thread reads the camera.
    std::unique_ptr<FrameSource> source_;
    double lastHeardAt_ = 0;
    double nextDueAt_ = 0;

    mutable std::mutex mutex_;
    FramePtr newest_;
    std::optional<CameraError> failure_;
    std::vector<std::pair<const void*, std::function<void(FramePtr)>>> listeners_;

    std::jthread thread_;
};

}  // namespace trellis::platform
