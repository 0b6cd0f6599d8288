/*
 * Stands in for a physical camera: Device hands out callbacks that open a Source, and both read
 * this object's state, so a test can make a camera fail or recover while it is in use.
 */
#pragma once

#include <atomic>

#include "platform/camera/camera_device.h"

namespace trellis {

// A camera that shows `picture` 30 times a second. It must outlive the feed that its device is given to.
struct FakeCamera {
    enum class State { Working, Busy, Unplugged, Silent };

    class Source : public platform::FrameSource {
    public:
        explicit Source(FakeCamera& camera) : camera_(camera) {}

        std::optional<platform::Frame> Read(double now) override {
            if (camera_.state == State::Unplugged)
                throw platform::CameraError(platform::camera_problem::kUnplugged, "gone");
            // Busy is not looked at here: it makes opening fail but leaves an open source running.
            if (camera_.state == State::Silent || now < dueAt_) return std::nullopt;
            // Counted from this read, so a late reader gets no burst of frames: after a read at
            // 1.0 the next picture is due at 1.033.
            dueAt_ = now + 0.033;
            return camera_.picture;
        }

    private:
        FakeCamera& camera_;
        double dueAt_ = 0;
    };

    static platform::Frame Blank(glm::ivec2 size) {
        return {.size = size,
                .rgba = std::vector<std::uint8_t>(size.x * size.y * platform::Frame::kBytesPerPixel, 128)};
    }

    platform::CameraDevice Device(std::string name = "fake") {
        const auto open = [this](const platform::ResolutionStruct& wanted) {
            if (state == State::Busy) throw platform::CameraError(platform::camera_problem::kBusy, "busy");
            askedFor = wanted;
            // Only openings that succeed count, as Busy has thrown by now.
            ++opened;
            return std::make_unique<Source>(*this);
        };
        return {.name = std::move(name), .isPermitted = [this] { return permitted; }, .open = open};
    }

    platform::Frame picture = Blank({64, 48});
    std::atomic<State> state = State::Working;
    std::atomic<int> opened = 0;
    platform::ResolutionStruct askedFor;
    bool permitted = true;
};

}  // namespace trellis
