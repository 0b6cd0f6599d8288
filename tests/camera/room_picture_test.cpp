/*
 * Scores poses that were found against poses that were drawn, checks the pictures in between, and
 * then runs both together over whole rooms. The measure and the painter are tested alone first,
 * from one standing pose and fixed seeds. Pictures are judged by two helpers, one for the mean
 * light in a box and one for the mean difference of two pictures. The last test takes its room,
 * player height and least share from a table of cases.
 */
#include <gmock/gmock.h>

#include "platform/body/simulated_feeds.h"
#include "playtest/room_camera.h"
#include "playtest/room_shots.h"

namespace trellis::playtest {
namespace {

using enum BodyPointIndex;

const BodyPose& Standing() {
    return platform::StandingPose();
}

// Works on a copy, so that the pose passed in stays as it was. All points move by the same vector
// and thus have the same error.
BodyPose Shifted(const BodyPose& pose, glm::vec2 by) {
    BodyPose shifted = pose;
    for (glm::vec2& point : shifted) point += by;
    return shifted;
}

TEST(TrackedMeasure, CountsThePointsFoundWithinAFifthOfATorso) {
    // The unit of every error here: from the middle of the shoulders to the middle of the hips.
    const float torso = glm::distance((Standing()[LeftShoulder] + Standing()[RightShoulder]) / 2.F,
                                      (Standing()[LeftHip] + Standing()[RightHip]) / 2.F);
    // 0.19 and 0.21 lie just either side of the limit of 0.2. As all points are off by the same
    // distance, the share can only be 1 or 0, and the median is the shift itself.
    const struct {
        float torsos;
        double share;
    } kCases[] = {{0, 1}, {0.19F, 1}, {0.21F, 0}, {1, 0}};
    for (const auto& [torsos, share] : kCases) {
        TrackedMeasure measure;
        measure.Add(Standing(), Shifted(Standing(), {0, torsos * torso}));
        EXPECT_DOUBLE_EQ(measure.Share(), share) << torsos;
        EXPECT_NEAR(measure.ErrorMedian(), torsos, 1e-4) << torsos;
    }
}

TEST(TrackedMeasure, MissesAllPointsOfAFrameInWhichNobodyWasFound) {
    TrackedMeasure measure;
    measure.Add(Standing(), Standing());
    // A frame without a pose still counts, with all its points missed, so a tracker cannot raise
    // its share by finding nobody in hard frames.
    measure.Add(Standing(), std::nullopt);
    BodyPose oneWristOff = Standing();
    oneWristOff[RightWrist].x += 500;
    // A hand is no scored point, an eye neither.
    oneWristOff[RightIndex].x += 500;
    oneWristOff[LeftEye].x += 500;
    measure.Add(Standing(), oneWristOff);
    EXPECT_EQ(measure.Frames(), 3);
    // 13 points are scored in each of 3 frames, 39 in all: 13 found in the first, none in the
    // second, and 12 in the third, where the right wrist is off.
    EXPECT_DOUBLE_EQ(measure.Share(), (13 + 0 + 12) / 39.0);
}

// The mean of the gamma-encoded picture's pixels in linear light, inside the box [low, high).
double MeanLight(const platform::Frame& frame, glm::ivec2 low = {0, 0},
                 glm::ivec2 high = RoomPainter::kPictureSize) {
    // The power of 2.2 undoes the gamma encoding, so that a third of the light gives a third of
    // the sum. Four bytes make a pixel and the fourth, alpha, is left out. The box must lie inside
    // the picture and must not be empty, as neither is checked.
    double sum = 0;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            for (int c = 0; c < 3; ++c)
                sum += std::pow(frame.rgba[(y * frame.size.x + x) * 4 + c] / 255.0, 2.2);
        }
    }
    return sum / (3.0 * (high.x - low.x) * (high.y - low.y));
}

// In steps of 0 to 255, over all bytes including alpha. The bytes are widened to int before the
// subtraction, so a darker pixel in `a` does not wrap around. `b` needs at least as many bytes as
// `a`.
double MeanDifference(const platform::Frame& a, const platform::Frame& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum / static_cast<double>(a.rgba.size());
}

TEST(RoomPainter, SpoilsThePlainRoomAsEachRoomSays) {
    RoomPainter plain(Room::Plain, 1);
    const platform::Frame lit = plain.Paint(Standing(), 0);
    ASSERT_EQ(lit.size, RoomPainter::kPictureSize);
    EXPECT_NEAR(MeanLight(RoomPainter(Room::Dim, 1).Paint(Standing(), 0)) / MeanLight(lit), 1 / 3.0, 0.03);
    // The window clips, and the player before it is left darker than in the plain room.
    const platform::Frame backlit = RoomPainter(Room::Backlit, 1).Paint(Standing(), 0);
    EXPECT_GT(MeanLight(backlit, {160, 30}, {200, 60}), 0.9);
    EXPECT_LT(MeanLight(backlit, {200, 250}, {280, 330}), 0.7 * MeanLight(lit, {200, 250}, {280, 330}));
    EXPECT_GT(MeanDifference(RoomPainter(Room::Grainy, 1).Paint(Standing(), 0), lit), 2);
    // Somebody walks past now and then, and is gone in between. The same seed draws the same noise.
    RoomPainter busy(Room::Busy, 2);
    // Both painters have the same seed and are asked for the same moments in the same order, which
    // leaves the passer-by as the only difference.
    RoomPainter alone(Room::Plain, 2);
    int seen = 0;
    // 56 pictures, at 0 to 27.5 seconds. The passer-by must show in 9 to 47 of them, so neither a
    // room that stays empty nor one that is never empty will do.
    for (double seconds = 0; seconds < 28; seconds += 0.5) {
        seen += MeanDifference(busy.Paint(Standing(), seconds), alone.Paint(Standing(), seconds)) > 0.01;
    }
    EXPECT_GT(seen, 8);
    EXPECT_LT(seen, 48);
}

// One coordinate that is not a number is enough for the whole player to be left out, so the
// picture must match that of an empty room.
TEST(RoomPainter, DrawsNobodyForAPoseThatIsNotANumber) {
    BodyPose broken = Standing();
    broken[LeftKnee].x = std::numeric_limits<float>::quiet_NaN();
    RoomPainter room(Room::Plain, 1);
    EXPECT_EQ(room.Paint(broken, 0).rgba.size(), room.Paint(std::nullopt, 0).rgba.size());
    EXPECT_LT(MeanDifference(RoomPainter(Room::Plain, 1).Paint(broken, 0),
                             RoomPainter(Room::Plain, 1).Paint(std::nullopt, 0)),
              0.01);
}

// The poses that every game's player takes: standing, the calibration's spread arms, a squat, a jump.
constexpr const char* kPlainPoses[] = {"stand", "spread", "squat", "jump"};

struct RoomCase {
    Room room;
    float playerHeight = platform::Skeleton::kOutlineHeightShare;
    // Of the plain poses; compression smears a thin arm into what lies behind it.
    double poseShare = 0.9;
};

class RoomTracking : public testing::TestWithParam<RoomCase> {};

INSTANTIATE_TEST_SUITE_P(, RoomTracking,
                         testing::Values(RoomCase{Room::Plain}, RoomCase{Room::Dim}, RoomCase{Room::Backlit},
                                         RoomCase{Room::Busy},
                                         RoomCase{Room::Grainy, platform::Skeleton::kOutlineHeightShare, 0.7},
                                         RoomCase{Room::Plain, 0.55F}, RoomCase{Room::Plain, 0.4F}),
                         [](const auto& info) {
                             // Test names must differ within a suite, and Plain comes at three
                             // heights. Only an unusual height is added, as whole percents because
                             // a dot is not allowed in a name: 0.55 ends in "_55".
                             return fmt::format(
                                 "{}{}", RoomName(info.param.room),
                                 info.param.playerHeight == platform::Skeleton::kOutlineHeightShare
                                     ? ""
                                     : fmt::format("_{:.0f}", info.param.playerHeight * 100));
                         });

TEST_P(RoomTracking, FindsTheDrawnPlayerInThePlainPoses) {
    const RoomShotsReport report = ShootRoom(GetParam().room, GetParam().playerHeight, {});
    // Poses beyond the plain four are in the report too, but their shares are not held to the
    // limit.
    for (const auto& [pose, share] : report.poses) {
        if (std::ranges::find(kPlainPoses, pose) != std::end(kPlainPoses)) {
            EXPECT_GE(share, GetParam().poseShare) << pose;
        }
    }
    // As findable as a real photo.
    if (GetParam().room == Room::Plain &&
        GetParam().playerHeight == platform::Skeleton::kOutlineHeightShare) {
        EXPECT_GE(report.trackedShare, 0.95);
    }
    EXPECT_LT(report.trackedErrorMedian, 0.1);
}

}  // namespace
}  // namespace trellis::playtest
