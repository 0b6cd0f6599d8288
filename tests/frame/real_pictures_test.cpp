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

double ShareOfLabelsFound(ModelComplexity complexity) {
    double labelled = 0;
    double found = 0;
    for (const auto& photo : nlohmann::json::parse(std::ifstream(SamplePath("photos/labels.json")))) {
        const std::map<int, Vec2> labels = LabelledPoints(photo);
        const auto compare = [&](const TrackedFrame& frame) {
            for (const auto& [index, label] : labels) {
                ++labelled;
                found += frame.points &&
                         glm::distance((*frame.points)[index], label) <= 0.2F * TorsoLength(labels);
            }
        };
        Track(SamplePath("photos") / photo["file"].get<std::string>(), compare, complexity);
    }
    return found / labelled;
}

TEST(RealPictures, EveryModelFindsTheLabelledPointsOfThePhotos) {
    SKIP_WITHOUT_SAMPLES();
    EXPECT_GE(ShareOfLabelsFound(ModelComplexity::Full), 0.93);
    EXPECT_GE(ShareOfLabelsFound(ModelComplexity::Lite), 0.9);
    EXPECT_GE(ShareOfLabelsFound(ModelComplexity::Heavy), 0.9);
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
