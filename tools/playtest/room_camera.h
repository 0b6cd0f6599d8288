#pragma once

#include <deque>
#include <map>

#include "platform/camera/camera_feed.h"
#include "playtest/room_picture.h"

namespace trellis {
class PoseTrackingSolution;
}

namespace trellis::playtest {

// How well the tracker found a drawn person: of the 13 points that games read most (nose, shoulders,
// elbows, wrists, hips, knees, ankles), the share found within 0.2 torso lengths of where they were
// drawn, and the median distance in torso lengths. A frame in which nobody was found misses all 13.
class TrackedMeasure {
public:
    static constexpr float kNearTorsos = 0.2F;

    void Add(const BodyPose& drawn, const std::optional<BodyPose>& found);
    // 0 before anything was added.
    double Share() const;
    double ErrorMedian() const;
    int Frames() const { return frames_; }

private:
    int points_ = 0;
    int near_ = 0;
    int frames_ = 0;
    std::vector<double> errors_;
};

// A camera that films a body in a room: each of its frames is `body`'s newest true pose, drawn as a person
// in the room's light, 15 a second on the simulated clock, and the pose tracker must find it there. The
// body is stepped as if it stood before the camera, but what it reports goes no further.
class RoomCamera : public platform::CameraFeed {
public:
    RoomCamera(std::unique_ptr<platform::BodyFeed> body, Room room, std::uint32_t seed);

    std::optional<BodyPose> Poll(float seconds) override;
    void SetPointing(bool pointing) override { body_->SetPointing(pointing); }

    platform::BodyFeed& Body() { return *body_; }
    // Null while nobody is in the picture.
    const std::optional<BodyPose>& Drawn() const { return state_->drawnNow; }

    // Compares what `tracker` last put on its points with the person drawn in that frame, from now on.
    void StartMeasuring() { measuring_ = true; }
    void Look(const PoseTrackingSolution& tracker);
    const TrackedMeasure& Measure() const { return measure_; }

private:
    struct State {
        explicit State(Room room, std::uint32_t seed) : painter(room, seed) {}
        RoomPainter painter;
        // The pose of each instant, as late as the camera needs.
        std::deque<std::pair<double, std::optional<BodyPose>>> poses;
        std::optional<BodyPose> drawnNow;
        // Frames given to the tracker and not yet looked at, by their seconds.
        std::map<double, BodyPose> drawn;
        double nextFrameAt = 0;
    };
    class Source;

    RoomCamera(std::unique_ptr<platform::BodyFeed> body, std::shared_ptr<State> state, Room room);

    std::optional<BodyPose> TruePose(std::optional<BodyPose> reported);

    std::unique_ptr<platform::BodyFeed> body_;
    std::shared_ptr<State> state_;
    double now_ = 0;
    std::optional<BodyPose> lastReported_;
    double reportedAt_ = -1;
    bool measuring_ = false;
    double lookedAt_ = 0;
    TrackedMeasure measure_;
};

}  // namespace trellis::playtest
