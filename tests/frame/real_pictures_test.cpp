/*
 * Runs the body tracking over sample photos and videos and judges it by labelled points, by poses
 * recorded from the models' own runtime, and by playing the videos into the application. Track
 * calls back with each frame, and the callbacks collect numbers that are judged when it returns.
 * Distances are mostly taken relative to the player's torso, so that pictures of different sizes
 * can share one limit. Tests whose samples or reference poses are absent are skipped.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_list.h"
#include "frame/localization/localize_text.h"
#include "platform/camera/frame.h"
#include "playtest/session.h"
#include "playtest/track.h"
#include "support/samples.h"
#include "tracking/motion_module_v2.h"

namespace trellis::playtest {
namespace {

constexpr const char* kVideos[] = {"videos/dance_room.mp4", "videos/tai_chi.mp4",
                                   "videos/wave_both_arms.mp4"};

// The keys are body point numbers written as text, so {"11": [120, 80]} puts (120, 80) at 11.
// Points without a label stay out of the map, and callers have to check for them.
std::map<int, Vec2> LabelledPoints(const nlohmann::json& photo) {
    std::map<int, Vec2> points;
    for (const auto& [index, at] : photo["points"].items())
        points[std::stoi(index)] = {at[0].get<float>(), at[1].get<float>()};
    return points;
}

// From a shoulder to the opposite hip.
float TorsoLength(const std::map<int, Vec2>& labels) {
    // Takes points 11 and 24 when both are labelled, otherwise 12 and 23. A photo with neither
    // pair complete makes at() throw.
    const bool leftShoulder = labels.contains(11) && labels.contains(24);
    return leftShoulder ? glm::distance(labels.at(11), labels.at(24))
                        : glm::distance(labels.at(12), labels.at(23));
}

// The left point comes first in each pair, and the swap check relies on that order.
constexpr std::pair<int, int> kLeftAndRight[] = {{11, 12}, {13, 14}, {15, 16}, {23, 24}, {25, 26}, {27, 28}};

struct PhotoScore {
    double shareFound = 0;
    // Pairs of labelled left and right points of which each lies nearer the other's label than its own.
    int swapped = 0;
};

PhotoScore ScorePhotos(ModelComplexity complexity) {
    double labelled = 0;
    double found = 0;
    int swapped = 0;
    for (const auto& photo : nlohmann::json::parse(std::ifstream(SamplePath("photos/labels.json")))) {
        const std::map<int, Vec2> labels = LabelledPoints(photo);
        const auto compare = [&](const TrackedFrame& frame) {
            for (const auto& [index, label] : labels) {
                // Counted before looking for a pose, so a photo in which nobody is found lowers
                // the share by all its labels. The test for points comes first below because there
                // is nothing to dereference without them. With a torso of 200 pixels, a point
                // counts as found within 40 of its label.
                ++labelled;
                found += frame.points &&
                         glm::distance((*frame.points)[index], label) <= 0.2F * TorsoLength(labels);
            }
            if (!frame.points) return;
            const auto distance = [&](int point, int label) {
                return glm::distance((*frame.points)[point], labels.at(label));
            };
            for (const auto& [left, right] : kLeftAndRight) {
                if (!labels.contains(left) || !labels.contains(right)) continue;
                // Both points must lie nearer the other's label. A left wrist 10 pixels from the
                // right label and 50 from its own is no swap while the right wrist is in place; it
                // is merely a miss.
                swapped += distance(left, right) < distance(left, left) &&
                           distance(right, left) < distance(right, right);
            }
        };
        // The callback refers to this photo's labels, so it may only run before Track returns.
        Track(SamplePath("photos") / photo["file"].get<std::string>(), compare, complexity);
    }
    // Without any label this is 0 / 0, a NaN, which fails the limit in the test instead of passing
    // it.
    return {found / labelled, swapped};
}

TEST(RealPictures, EveryModelFindsTheLabelledPointsOfThePhotos) {
    SKIP_WITHOUT_SAMPLES();
    for (const auto complexity : {ModelComplexity::Lite, ModelComplexity::Full, ModelComplexity::Heavy}) {
        const PhotoScore score = ScorePhotos(complexity);
        EXPECT_GE(score.shareFound, 0.93) << static_cast<int>(complexity);
        EXPECT_EQ(score.swapped, 0) << static_cast<int>(complexity);
    }
}

TEST(RealPictures, VideosKeepTheirPoseAndNeedTheDetectorOnlyWhenItIsLost) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* video : kVideos) {
        int frames = 0;
        int poses = 0;
        bool tracking = false;
        Track(SamplePath(video), [&](const TrackedFrame& frame) {
            // The detector must run exactly when the frame before had no pose, and so on the first
            // frame too. The check has to come before `tracking` takes this frame's result.
            EXPECT_EQ(frame.detectorRan, !tracking) << video << " " << frames;
            tracking = frame.points.has_value();
            poses += tracking;
            ++frames;
        });
        // A video that yields no frames would otherwise pass the next check, with 0 poses out of
        // 0.
        EXPECT_GT(frames, 100);
        EXPECT_GE(poses, 0.95 * frames) << video;
    }
}

nlohmann::json ReferencePose(std::string_view file) {
    return nlohmann::json::parse(std::ifstream(ReferencePosePath() / file));
}

Vec2 ReferencePoint(const nlohmann::json& points, int index) {
    return {points[index][0].get<float>(), points[index][1].get<float>()};
}

// From the middle of the shoulders to the middle of the hips.
float TorsoLength(const PerBodyPoint<Vec2>& points) {
    return glm::distance((points[11] + points[12]) / 2.F, (points[23] + points[24]) / 2.F);
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values, 3 for {1, 2, 3, 4}. The list must not be empty.
float Median(std::vector<float> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

TEST(RealPictures, ThePhotosPointsAreThoseOfTheModelsOwnRuntime) {
    SKIP_WITHOUT_REFERENCE_POSE();
    const nlohmann::json reference = ReferencePose("photos_full.json");
    std::vector<float> gaps;
    double labelled = 0;
    double found = 0;
    double foundThere = 0;
    for (const auto& photo : nlohmann::json::parse(std::ifstream(SamplePath("photos/labels.json")))) {
        const std::string file = photo["file"];
        const nlohmann::json& theirs = reference.at(file)["points"];
        Track(SamplePath("photos") / file, [&](const TrackedFrame& frame) {
            // A failure here leaves only the callback, and the test goes on with the next photo.
            ASSERT_TRUE(frame.points) << file;
            PerBodyPoint<Vec2> there;
            for (int i = 0; i < kBodyPointCount; ++i) there[i] = ReferencePoint(theirs, i);
            const float torso = TorsoLength(there);
            // Gaps are in torsos: 4 pixels on a torso of 200 is 0.02. The limit for one photo is
            // looser than the one for all of them together, as a single photo has few points to
            // even out.
            std::vector<float> photoGaps;
            for (int i = 0; i < kBodyPointCount; ++i)
                photoGaps.push_back(glm::distance((*frame.points)[i], there[i]) / torso);
            EXPECT_LT(Median(photoGaps), 0.02F) << file;
            gaps.insert(gaps.end(), photoGaps.begin(), photoGaps.end());
            const std::map<int, Vec2> labels = LabelledPoints(photo);
            PerBodyPoint<Vec2> labelledPoints;
            for (const auto& [index, label] : labels) labelledPoints[index] = label;
            for (const auto& [index, label] : labels) {
                const float near = 0.2F * TorsoLength(labelledPoints);
                ++labelled;
                found += glm::distance((*frame.points)[index], label) <= near;
                foundThere += glm::distance(there[index], label) <= near;
            }
        });
    }
    EXPECT_LT(Median(gaps), 0.015F) << "of a torso";
    // Both counts use the same labels and the same radius, so a label that the reference misses
    // too does not count against the tracking.
    EXPECT_GE(found, foundThere) << "of " << labelled << " labelled points";
}

TEST(RealPictures, AStillPlayerShakesNoMoreThanInTheModelsOwnRuntime) {
    SKIP_WITHOUT_REFERENCE_POSE();
    constexpr int kEnds[] = {15, 16, 27, 28};
    for (const char* video : kVideos) {
        // The stem turns "videos/tai_chi.mp4" into "tai_chi", whose poses are in
        // "tai_chi_full.json".
        const std::string name = std::filesystem::path(video).stem();
        const nlohmann::json theirs = ReferencePose(name + "_full.json");
        std::vector<PerBodyPoint<Vec2>> there;
        for (const auto& frame : theirs) {
            PerBodyPoint<Vec2>& points = there.emplace_back();
            for (int i = 0; i < kBodyPointCount; ++i) points[i] = ReferencePoint(frame, i);
        }
        std::vector<PerBodyPoint<Vec2>> ours;
        Track(SamplePath(video), [&](const TrackedFrame& frame) {
            ASSERT_TRUE(frame.points) << video << " " << ours.size();
            ours.push_back(*frame.points);
        });
        // The same index is used in both tracks below, so they need a pose for each frame. A frame
        // that failed in the callback was not added and shows up here.
        ASSERT_EQ(ours.size(), there.size()) << video;
        std::vector<PerBodyPoint<Vec2>> torsos;
        std::vector<float> lengths;
        for (const PerBodyPoint<Vec2>& points : there) lengths.push_back(TorsoLength(points));
        // One length for the whole video, a median so that a few badly found frames do not move
        // the limit for keeping still.
        const float torso = Median(lengths);
        // A wrist or an ankle keeps still where the runtime's moves less than 2 % of the torso a frame over
        // four frames; its shake is the size of its second difference, frame to frame.
        std::vector<float> shakes;
        std::vector<float> shakesThere;
        // The window reads from t - 2 to t + 2, which sets both bounds. Adding on the left avoids
        // size() - 2, which would wrap round for a very short track.
        for (std::size_t t = 2; t + 2 < there.size(); ++t) {
            for (const int i : kEnds) {
                // Stillness is judged by the reference alone, so both tracks are measured at the
                // same moments and a shaky track cannot exclude its own worst frames.
                bool still = true;
                for (std::size_t s = t - 1; s <= t + 2; ++s)
                    still = still && glm::distance(there[s][i], there[s - 1][i]) < 0.02F * torso;
                if (!still) continue;
                const auto shake = [&](const std::vector<PerBodyPoint<Vec2>>& track) {
                    // Steady movement cancels out: 10, 12, 14 gives 10 - 24 + 14 = 0, while a
                    // jitter of 10, 12, 10 gives a size of 4.
                    return glm::length(track[t - 1][i] - 2.F * track[t][i] + track[t + 1][i]);
                };
                shakes.push_back(shake(ours));
                shakesThere.push_back(shake(there));
            }
        }
        // Also makes sure that the medians below have values to work on.
        ASSERT_GT(shakes.size(), 50U) << video;
        EXPECT_LE(Median(shakes), Median(shakesThere)) << video;
    }
}

// When a wrist of the unsmoothed points crosses the middle of a quick raise or drop, in frames, and when the
// smoothed points do.
TEST(RealPictures, AQuickArmRaiseReachesThePointsWithinAFifthOfAFrame) {
    SKIP_WITHOUT_SAMPLES();
    std::array<std::vector<PerBodyPoint<Vec2>>, 2> tracks;
    for (const bool smooth : {false, true}) {
        Track(
            SamplePath("videos/wave_both_arms.mp4"),
            [&](const TrackedFrame& frame) {
                ASSERT_TRUE(frame.points);
                // The flag is the index: 0 holds the raw points and 1 the smoothed ones, the order
                // in which they are unpacked below.
                tracks[smooth].push_back(*frame.points);
            },
            ModelComplexity::Full, smooth);
    }
    const auto& [raw, smoothed] = tracks;
    const auto crossing = [](const std::vector<PerBodyPoint<Vec2>>& track, int point, std::size_t from,
                             std::size_t to, float level) -> std::optional<float> {
        for (std::size_t t = from; t < to && t + 1 < track.size(); ++t) {
            const float a = track[t][point].y;
            const float b = track[t + 1][point].y;
            // The product is zero or negative when the two heights lie on either side of the
            // level. Interpolation then gives a fraction of a frame: from 80 at frame 7 to 120 at
            // frame 8, the level 100 is crossed at 7 + 20 / 40 = 7.5. Equal heights are passed
            // over, as they would divide by zero.
            if ((a - level) * (b - level) <= 0 && a != b)
                return static_cast<float>(t) + (level - a) / (b - a);
        }
        return std::nullopt;
    };
    std::vector<float> delays;
    for (const int wrist : {15, 16}) {
        // A raise or a drop: over 60 pixels in at most five frames.
        for (std::size_t t = 1; t + 6 < raw.size(); ++t) {
            // Tries the shortest span first. The bound on t keeps t + 5 inside the track.
            for (std::size_t span = 2; span <= 5; ++span) {
                if (std::abs(raw[t + span][wrist].y - raw[t][wrist].y) <= 60) continue;
                const float level = (raw[t][wrist].y + raw[t + span][wrist].y) / 2;
                const std::optional<float> there = crossing(raw, wrist, t, t + span, level);
                // The smoothed points may cross later, so their search starts a frame earlier and
                // ends three later. As t starts at 1, t - 1 cannot wrap round.
                const std::optional<float> here = crossing(smoothed, wrist, t - 1, t + span + 3, level);
                EXPECT_TRUE(there && here) << wrist << " at " << t;
                if (there && here) delays.push_back(*here - *there);
                // Moves past this movement so that it is measured once. From t = 10 with a span of
                // 4 this gives 17, and the loop's own step goes on at 18.
                t += span + 3;
                break;
            }
        }
    }
    ASSERT_GT(delays.size(), 30U);
    EXPECT_LT(Median(delays), 0.2F);
    EXPECT_LT(*std::ranges::max_element(delays), 0.75F);
}

TEST(RealPictures, EachVideoGoesFromTheMenuThroughCalibrationIntoAGame) {
    SKIP_WITHOUT_SAMPLES();
    if (BuiltGames().empty()) GTEST_SKIP() << "This build has no games";
    for (const char* video : kVideos) {
        Session session;
        session.UseVideo(SamplePath(video));
        // The string_view makes this compare the characters and not the addresses of the two
        // literals.
        if (std::string_view(video) != "videos/tai_chi.mp4") {
            EXPECT_NO_THROW(session.StartGame(BuiltGames().front().id)) << video;
        } else {
            // Its player's left hand stops short of its marker, as it does in the points that the models'
            // own runtime finds: the calibration waits for that hand, with the nose and the other confirmed.
            session.OpenPanel(BuiltGames().front().id);
            session.ChooseLevel(0);
            const MotionModuleV2& motion = session.Find<MotionModuleV2>();
            // Waits up to 30 seconds for the right wrist. The nose must be confirmed by then,
            // while the missing left wrist keeps the player from being recognised.
            EXPECT_TRUE(
                session.PassUntil([&] { return motion._bodyPointDetected[BodyPointIndex::RightWrist]; }, 30));
            EXPECT_TRUE(motion._bodyPointDetected[BodyPointIndex::Nose]);
            EXPECT_FALSE(motion._bodyPointDetected[BodyPointIndex::LeftWrist]);
            EXPECT_FALSE(motion.IsRecognised());
        }
        EXPECT_THAT(session.Errors(), testing::IsEmpty());
    }
}

TEST(RealPictures, EveryCameraProblemHasATextInBothLanguages) {
    using namespace platform::camera_problem;
    for (const bool persian : {false, true}) {
        // Localized is given only a key, so the language has to come from the session, and each
        // language gets a session of its own.
        Session session({.persian = persian});
        session.Pass(0.1F);
        for (const char* key : {kDenied, kBusy, kUnplugged, kMissing, kSilent, kBadVideo, kBadModel})
            EXPECT_NE(Localized(key), "") << key;
    }
}

}  // namespace
}  // namespace trellis::playtest
