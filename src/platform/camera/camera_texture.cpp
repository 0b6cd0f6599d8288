/*
 * Reads one camera and hands its newest frame to whoever listens. On the wall clock `Play` starts
 * a thread that loops in `Capture`; on the simulated clock the caller's `Step` does the reading.
 * Both go through `Advance`, which opens the source on first use, and `Publish`, which thins the
 * frames out. The mutex guards the newest frame, the failure and the listeners, while the source
 * and the times rely on one thread at a time using them.
 */
#include "platform/camera/camera_texture.h"

#include <chrono>

#include "platform/threads.h"

namespace trellis::platform {
namespace {

constexpr std::chrono::milliseconds kPollInterval{2};
// Of the time between two frames: a camera is never quite punctual.
constexpr double kEarliness = 0.3;

}  // namespace

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

CameraTexture::CameraTexture(CameraDevice device, const ResolutionStruct& resolution, CameraClock clock)
    : device_(std::move(device)), resolution_(resolution), clock_(clock) {}

void CameraTexture::Play() {
    Pause();
    failure_.reset();
    playing_ = true;
    if (clock_ == CameraClock::Wall)
        thread_ = std::jthread([this](const std::stop_token& stop) { Capture(stop); });
}

void CameraTexture::Pause() {
    // Assigning an empty thread asks the old one to stop and joins it. This has to come before the
    // source goes, because `Capture` may still be reading from it.
    thread_ = {};
    source_.reset();
    playing_ = false;
}

void CameraTexture::Step(double now) {
    // True means that a frame was read, even one that was then dropped, so this drains all that is
    // due by `now`.
    while (clock_ == CameraClock::Simulated && IsPlaying() && Advance(now)) {
    }
}

FramePtr CameraTexture::Newest() const {
    const std::lock_guard lock(mutex_);
    return newest_;
}

glm::ivec2 CameraTexture::Size() const {
    const FramePtr frame = Newest();
    return frame ? frame->size : glm::ivec2(0);
}

std::optional<CameraError> CameraTexture::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void CameraTexture::SetListener(const void* owner, std::function<void(FramePtr)> listener) {
    const std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [owner](const auto& listener) { return listener.first == owner; });
    if (listener) listeners_.emplace_back(owner, std::move(listener));
}

void CameraTexture::Capture(const std::stop_token& stop) {
    NameThisThread("camera");
    while (!stop.stop_requested() && !Failure()) {
        if (!Advance(WallSeconds())) std::this_thread::sleep_for(kPollInterval);
    }
}

bool CameraTexture::Advance(double now) {
    try {
        if (!source_) {
            source_ = device_.open(resolution_);
            lastHeardAt_ = now;
        }
        if (std::optional<Frame> frame = source_->Read(now)) {
            Publish(std::move(*frame), now);
            return true;
        }
        if (now - lastHeardAt_ < kSilentSeconds) return false;
        // Caught just below, so silence ends the playing in the same way as a failed read.
        throw CameraError(camera_problem::kSilent, "The camera " + device_.name + " sends no pictures");
    } catch (const CameraError& error) {
        source_.reset();
        const std::lock_guard lock(mutex_);
        failure_ = error;
        return false;
    }
}

// The games' jump and swing rules measure from one pose to the next, so a faster camera is thinned out.
void CameraTexture::Publish(Frame frame, double now) {
    // Set before the thinning, so that dropped frames count as a sign of life too.
    lastHeardAt_ = now;
    const double interval = 1 / resolution_.frameRate;
    if (now < nextDueAt_ - kEarliness * interval) return;
    // Counts on from the due time and not from the arrival, so early frames do not raise the rate.
    // At 10 frames a second, a frame due at 2.00 passes from 1.97, and the next is due at 2.10.
    // After a gap the count restarts: one that arrives at 5.00 makes the next due at 5.07, with no
    // burst to catch up.
    nextDueAt_ = std::max(nextDueAt_, now - kEarliness * interval) + interval;

    frame.seconds = now;
    const std::lock_guard lock(mutex_);
    newest_ = std::make_shared<const Frame>(std::move(frame));
    // Called under the lock, which is what lets `SetListener` promise that the old listener is
    // done. A listener must therefore not call back into anything here that locks.
    for (const auto& [owner, listener] : listeners_) listener(newest_);
}

}  // namespace trellis::platform
