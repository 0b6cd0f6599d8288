/*
 * Films a body for the pose tracker and scores what the tracker makes of the pictures. Poll steps
 * the body and queues its pose in a State shared with the Source, which paints a delayed pose when
 * a frame falls due and files it in `drawn` under the frame's time. Look later finds the drawn
 * pose by the time that the tracker shows and hands both to TrackedMeasure. It has to be called
 * regularly during a play, or the filed frames pile up.
 */
#include "playtest/room_camera.h"

#include <algorithm>

#include "platform/body/simulated_feeds.h"
#include "tracking/feed_tracker.h"
#include "tracking/source/pose_tracking_solution.h"

namespace trellis::playtest {
namespace {

using enum BodyPointIndex;

constexpr BodyPointIndex kScoredPoints[] = {Nose,      LeftShoulder, RightShoulder, LeftElbow, RightElbow,
                                            LeftWrist, RightWrist,   LeftHip,       RightHip,  LeftKnee,
                                            RightKnee, LeftAnkle,    RightAnkle};
constexpr double kFramesPerSecond = 15;
// A webcam's picture reaches the program about this long after it was taken.
constexpr double kCameraLateSeconds = 0.08;
// A feed that reports no pose for longer than this has nobody in the picture.
constexpr double kGoneAfterSeconds = 0.25;
constexpr double kTimeSlack = 1e-6;

float TorsoLength(const BodyPose& pose) {
    return glm::distance((pose[LeftShoulder] + pose[RightShoulder]) / 2.F,
                         (pose[LeftHip] + pose[RightHip]) / 2.F);
}

bool IsFinite(const BodyPose& pose) {
    return std::all_of(pose.begin(), pose.end(),
                       [](glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

void TrackedMeasure::Add(const BodyPose& drawn, const std::optional<BodyPose>& found) {
    ++frames_;
    const float torso = std::max(TorsoLength(drawn), 1.F);
    for (const BodyPointIndex point : kScoredPoints) {
        ++points_;
        // Dividing by the torso takes the player's size out of the error: with a torso of 300
        // units, a point 45 off scores 0.15 and is near, one 75 off scores 0.25 and is not. The
        // huge error for a frame without a result pushes the median up once such points are the
        // majority.
        const double error = found ? glm::distance(drawn[point], (*found)[point]) / torso : 1e9;
        near_ += error < kNearTorsos;
        errors_.push_back(error);
    }
}

double TrackedMeasure::Share() const {
    return points_ == 0 ? 0 : static_cast<double>(near_) / points_;
}

double TrackedMeasure::ErrorMedian() const {
    if (errors_.empty()) return 0;
    std::vector<double> sorted = errors_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    // With an even count this is the upper of the two middle errors, such as the third smallest of
    // four.
    return sorted[sorted.size() / 2];
}

// Paints the room's picture whenever a frame is due.
class RoomCamera::Source : public platform::FrameSource {
public:
    explicit Source(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::optional<platform::Frame> Read(double now) override {
        State& s = *state_;
        if (now + kTimeSlack < s.nextFrameAt) return std::nullopt;
        // Counting on from the due time keeps polls that come a little late from slowing the rate;
        // after a long gap, `now` prevents a burst of overdue frames.
        s.nextFrameAt = std::max(s.nextFrameAt + 1 / kFramesPerSecond, now);
        std::optional<BodyPose> pose;
        // The poses lie in order of time, so the last one that passes is the newest old enough: a
        // frame at 1.00 shows the body as of 0.92.
        for (const auto& [at, seen] : s.poses) {
            if (at > now - kCameraLateSeconds + kTimeSlack) break;
            pose = seen;
        }
        if (pose && !IsFinite(*pose)) pose.reset();
        s.drawnNow = pose;
        // Look finds this key by exact equality, so it must be the frame's own time. A picture
        // without a person is not filed and does not count.
        if (pose) s.drawn[now] = *pose;
        return s.painter.Paint(pose, now);
    }

private:
    std::shared_ptr<State> state_;
};

RoomCamera::RoomCamera(std::unique_ptr<platform::BodyFeed> body, Room room, std::uint32_t seed)
    : RoomCamera(std::move(body), std::make_shared<State>(room, seed), room) {}

// The base is built before the members, so the opener copies `state` before the parameter is moved
// into state_. The Source's own share keeps the State alive if it outlasts state_.
RoomCamera::RoomCamera(std::unique_ptr<platform::BodyFeed> body, std::shared_ptr<State> state, Room room)
    : CameraFeed({platform::CameraDevice{.name = std::string("room:") + RoomName(room),
                                         .open =
                                             [state](const platform::ResolutionStruct&) {
                                                 return std::make_unique<Source>(state);
                                             }}},
                 platform::CameraClock::Simulated),
      body_(std::move(body)),
      state_(std::move(state)) {}

std::optional<BodyPose> RoomCamera::Poll(float seconds) {
    now_ += seconds;
    state_->poses.emplace_back(now_, TruePose(body_->Poll(seconds)));
    while (state_->poses.size() > 2 && state_->poses[1].first < now_ - 1) state_->poses.pop_front();
    return CameraFeed::Poll(seconds);
}

std::optional<BodyPose> RoomCamera::TruePose(std::optional<BodyPose> reported) {
    // A simulated player is drawn as they are, not as a tracker would have reported them.
    if (const auto* player = dynamic_cast<platform::SkeletonFeed*>(body_.get())) {
        return player->skeleton.Pose();
    }
    if (reported) {
        lastReported_ = reported;
        reportedAt_ = now_;
    }
    // The last pose bridges polls without a report: one reported at 2.0 is still drawn at 2.2 and
    // gone at 2.3.
    return now_ - reportedAt_ <= kGoneAfterSeconds ? lastReported_ : std::nullopt;
}

void RoomCamera::Look(const PoseTrackingSolution& tracker) {
    State& s = *state_;
    const double shown = tracker.ShownFrameSeconds();
    const auto found = s.drawn.find(shown);
    if (shown == lookedAt_ || found == s.drawn.end()) {
        // Frames that are older than the newest tracked one got nothing, as do those that the tracker
        // has had time enough for.
        for (auto it = s.drawn.begin(); it != s.drawn.end() && it->first < now_ - 0.5;) {
            if (measuring_) measure_.Add(it->second, std::nullopt);
            it = s.drawn.erase(it);
        }
        return;
    }
    lookedAt_ = shown;
    // The tracker has passed over these earlier frames, so they count as misses. They are erased
    // even when nothing is measured, which keeps the map short.
    for (auto it = s.drawn.begin(); it != found;) {
        if (measuring_) measure_.Add(it->second, std::nullopt);
        it = s.drawn.erase(it);
    }
    BodyPose points;
    const Object& parent = tracker.poseLandmarksAnnotationController->object;
    for (int i = 0; i < kBodyPointCount && i < parent.ChildCount(); ++i) {
        points[i] = glm::vec2(parent.Child(i).LocalPosition());
    }
    if (measuring_) measure_.Add(found->second, points);
    s.drawn.erase(found);
}

}  // namespace trellis::playtest
