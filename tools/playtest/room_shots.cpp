/*
 * Poses a simulated skeleton in a series of moments, paints each pose into a room, feeds the
 * pictures to the pose tracking graph and scores what it finds against the pose that was drawn.
 * One painter, one graph and one running clock serve all moments, while each moment gets a fresh
 * skeleton and its own measure beside the common one. Poses are compared in mirrored body space,
 * so the tracker's landmarks pass through picture pixels on their way there.
 */
#include "playtest/room_shots.h"

#include <functional>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image_write.h>

#include "platform/body/simulated_feeds.h"
#include "playtest/album.h"
#include "playtest/room_camera.h"
#include "tracking/source/pose_tracking_graph.h"

namespace trellis::playtest {
namespace {

constexpr float kStepSeconds = 1.F / 60;
constexpr float kPoseSeconds = 1.5F;
// Four steps of 1/60 s make one picture, so the tracker sees 15 pictures a second.
constexpr int kStepsAFrame = 4;

struct Moment {
    const char* name;
    std::function<void(platform::BodyIntent&)> take;
};

// The name labels the report and the picture file, and ShootRoom picks the jump's moment for its
// shot by comparing it with "jump". Each function changes a default intent, so whatever it leaves
// out stays as in standing.
const Moment kMoments[] = {
    {"stand", [](platform::BodyIntent&) {}},
    {"spread", [](platform::BodyIntent& body) { body.SpreadArms(); }},
    {"reach-up",
     [](platform::BodyIntent& body) {
         body.leftArm.hand = glm::vec2(-170, 480);
         body.rightArm.hand = glm::vec2(170, 480);
     }},
    {"squat",
     [](platform::BodyIntent& body) {
         body.squat = 0.6F;
         body.rightArm.hand = glm::vec2(250, 0);
     }},
    {"lean",
     [](platform::BodyIntent& body) {
         body.lean = 25;
         body.x = 200;
         body.leftArm.hand = glm::vec2(-400, 450);
     }},
    {"cross",
     [](platform::BodyIntent& body) {
         body.x = -250;
         body.rightArm.hand = glm::vec2(-500, 150);
     }},
    {"run",
     [](platform::BodyIntent& body) {
         body.stepsPerSecond = 3;
         body.leftArm.circlesPerSecond = 1;
     }},
    {"jump",
     [](platform::BodyIntent& body) {
         body.jump = true;
         body.leftArm.hand = glm::vec2(-350, 350);
         body.rightArm.hand = glm::vec2(350, 350);
     }},
};

// The inverse of ToPicture: the middle of the picture becomes (0, 0), and its top left corner
// becomes plus half of kBodySpaceSize on both axes, since body space is mirrored and its y points
// up.
glm::vec2 ToBody(glm::vec2 picture, glm::ivec2 size) {
    return (glm::vec2(0.5F) - picture / glm::vec2(size)) * kBodySpaceSize;
}

void Mark(platform::Frame& frame, glm::vec2 at, glm::u8vec3 colour, bool cross) {
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            // A cross takes both diagonals of the 7 by 7 square; a dot takes offsets such as (2,
            // 1), whose squares add up to 5, but not (2, 2), which gives 8.
            const bool on = cross ? (dx == dy || dx == -dy) : dx * dx + dy * dy <= 5;
            const int x = static_cast<int>(at.x) + dx;
            const int y = static_cast<int>(at.y) + dy;
            if (!on || x < 0 || y < 0 || x >= frame.size.x || y >= frame.size.y) continue;
            std::uint8_t* pixel =
                &frame.rgba[(std::size_t(y) * frame.size.x + x) * platform::Frame::kBytesPerPixel];
            for (int c = 0; c < 3; ++c) pixel[c] = colour[c];
        }
    }
}

// The frame comes by value, so the marks stay off the caller's picture. Red crosses go on after
// the green dots, so both still show where the tracker hits the point.
void Save(platform::Frame frame, const BodyPose& drawn, const std::optional<BodyPose>& found,
          const std::filesystem::path& file) {
    for (int i = 0; i < kBodyPointCount; ++i) {
        if (found) Mark(frame, ToPicture((*found)[i], frame.size), {40, 230, 60}, false);
        Mark(frame, ToPicture(drawn[i], frame.size), {235, 30, 30}, true);
    }
    if (!stbi_write_png(file.c_str(), frame.size.x, frame.size.y, platform::Frame::kBytesPerPixel,
                        frame.rgba.data(), frame.size.x * platform::Frame::kBytesPerPixel)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

RoomShotsReport ShootRoom(Room room, float playerHeight, const std::filesystem::path& shotsFolder) {
    const float size = platform::SizeOfHeightShare(playerHeight);
    RoomPainter painter(room, 1);
    PoseTrackingGraph graph;
    graph.enableSegmentation = false;
    graph.StartRun(platform::CameraClock::Simulated);
    if (const std::optional<std::string> failure = graph.Failure()) throw std::runtime_error(*failure);
    if (!shotsFolder.empty()) std::filesystem::create_directories(shotsFolder);

    RoomShotsReport report;
    TrackedMeasure measure;
    std::vector<std::filesystem::path> shots;
    double seconds = 0;
    for (const Moment& moment : kMoments) {
        TrackedMeasure own;
        platform::Skeleton skeleton({}, size);
        moment.take(skeleton.intent);
        // Comes from standing, as a player would.
        for (int step = 0; step < 30; ++step) skeleton.Step(kStepSeconds);
        // Rounded down to whole pictures, here to 88 steps and 22 pictures. If the last step were
        // no multiple of kStepsAFrame, the loop would skip it and the shot at `steps` would never
        // be taken.
        const int steps = static_cast<int>(kPoseSeconds / kStepSeconds) / kStepsAFrame * kStepsAFrame;
        for (int step = 1; step <= steps; ++step) {
            skeleton.Step(kStepSeconds);
            // Runs on across the moments, so frame times keep rising for the one graph.
            seconds += kStepSeconds;
            if (step % kStepsAFrame != 0) continue;
            const BodyPose drawn = skeleton.Pose();
            platform::Frame frame = painter.Paint(drawn, seconds);
            frame.seconds = seconds;
            auto shared = std::make_shared<platform::Frame>(frame);
            graph.AddFrame(shared);
            std::optional<BodyPose> found;
            if (const std::optional<PoseTrackingResult> result = graph.TakeResult();
                result && result->poseLandmarks) {
                found.emplace();
                for (int i = 0; i < kBodyPointCount; ++i) {
                    // Landmarks are shares of the picture with y upwards. At 480 by 360, (0.25,
                    // 0.75) is pixel (120, 90), a quarter of body space from the middle on both
                    // axes.
                    const Vec4& landmark = (*result->poseLandmarks)[i];
                    (*found)[i] =
                        ToBody(glm::vec2(landmark.x, 1 - landmark.y) * glm::vec2(frame.size), frame.size);
                }
            }
            // Added even when nothing was found.
            measure.Add(drawn, found);
            own.Add(drawn, found);
            // The jump's shot at its top, the others' once the tracker has settled.
            const bool shoot =
                std::string_view(moment.name) == "jump" ? step == 5 * kStepsAFrame : step == steps;
            if (shoot && !shotsFolder.empty()) {
                shots.push_back(shotsFolder / fmt::format("{}-{}.png", RoomName(room), moment.name));
                Save(frame, drawn, found, shots.back());
            }
        }
        report.poses.emplace_back(moment.name, own.Share());
    }
    if (!shots.empty()) {
        // The eight moments fill four columns and two rows of 480 by 360, the painter's picture
        // size.
        SaveCollage(shots, 4, 4 * 480, 2 * 360, shotsFolder / fmt::format("{}.png", RoomName(room)));
    }
    report.trackedShare = measure.Share();
    report.trackedErrorMedian = measure.ErrorMedian();
    return report;
}

}  // namespace trellis::playtest
