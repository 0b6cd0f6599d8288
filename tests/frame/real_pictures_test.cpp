#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_list.h"
#include "frame/localization/localize_text.h"
#include "platform/camera/frame.h"
#include "playtest/session.h"
#include "playtest/track.h"
#include "support/samples.h"

namespace trellis::playtest {
namespace {

constexpr const char* kVideos[] = {"videos/dance_room.mp4", "videos/tai_chi.mp4",
                                   "videos/wave_both_arms.mp4"};

std::map<int, Vec2> LabelledPoints(const nlohmann::json& photo) {
    std::map<int, Vec2> points;
    for (const auto& [index, at] : photo["points"].items())
        points[std::stoi(index)] = {at[0].get<float>(), at[1].get<float>()};
    return points;
}

// From a shoulder to the opposite hip.
float TorsoLength(const std::map<int, Vec2>& labels) {
    const bool leftShoulder = labels.contains(11) && labels.contains(24);
    return leftShoulder ? glm::distance(labels.at(11), labels.at(24))
                        : glm::distance(labels.at(12), labels.at(23));
}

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
                swapped += distance(left, right) < distance(left, left) &&
                           distance(right, left) < distance(right, right);
            }
        };
        Track(SamplePath("photos") / photo["file"].get<std::string>(), compare, complexity);
    }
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
            EXPECT_EQ(frame.detectorRan, !tracking) << video << " " << frames;
            tracking = frame.points.has_value();
            poses += tracking;
            ++frames;
        });
        EXPECT_GT(frames, 100);
        EXPECT_GE(poses, 0.95 * frames) << video;
    }
}

TEST(RealPictures, EachVideoGoesFromTheMenuThroughCalibrationIntoAGame) {
    SKIP_WITHOUT_SAMPLES();
    if (BuiltGames().empty()) GTEST_SKIP() << "This build has no games";
    for (const char* video : kVideos) {
        Session session;
        session.UseVideo(SamplePath(video));
        EXPECT_NO_THROW(session.StartGame(BuiltGames().front().id)) << video;
        EXPECT_THAT(session.Errors(), testing::IsEmpty());
    }
}

TEST(RealPictures, EveryCameraProblemHasATextInBothLanguages) {
    using namespace platform::camera_problem;
    for (const bool persian : {false, true}) {
        Session session({.persian = persian});
        session.Pass(0.1F);
        for (const char* key : {kDenied, kBusy, kUnplugged, kSilent, kBadVideo, kBadModel})
            EXPECT_NE(Localized(key), "") << key;
    }
}

}  // namespace
}  // namespace trellis::playtest
