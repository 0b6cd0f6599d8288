#include "engine/audio/audio_system.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/music_touch/game_controller_musical.h"
#include "games/action/music_touch/instrument.h"
#include "platform/body/skeleton.h"
#include "support/game_play.h"

namespace trellis::Musical {
namespace {

int NotesPlayed(GamePlay& play) {
    int notes = 0;
    for (const Instrument* each : play.GetWorld().FindAllOfType<Instrument>()) notes += each->TimesPlayed();
    return notes;
}

// Stands on the same floor as an adult, two thirds as tall, with the right arm stretched up and out.
class ReachingChild : public platform::BodyFeed {
public:
    std::optional<BodyPose> Poll(float /*seconds*/) override {
        BodyPose pose = platform::StandingPose();
        pose[BodyPointIndex::RightWrist] = pose[BodyPointIndex::RightShoulder] + Vec2(100, 290);
        const Vec2 floor{0, platform::Skeleton::kFloorY};
        for (Vec2& point : pose) point = floor + (point - floor) * 0.68F;
        return pose;
    }
};

TEST(MusicTouch, PlaysForThirtySecondsWithoutAScoreAndThenFallsSilent) {
    GamePlay play("musical");
    play.Body().Flap(1);
    EXPECT_FALSE(play.PassUntil([&] { return play.EndStars().has_value(); }, 30.5F));
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 1));
    EXPECT_EQ(play.Hud().Score(), 0);
    const int notes = NotesPlayed(play);
    EXPECT_GT(notes, 100);
    play.Body().rightArm = {};
    play.Pass(3);
    EXPECT_EQ(NotesPlayed(play), notes);
}

TEST(MusicTouch, HandsAtRestPlayNothing) {
    GamePlay play("musical");
    play.Body() = {};
    play.Pass(2);
    const int notes = NotesPlayed(play);
    play.Pass(10);
    EXPECT_EQ(NotesPlayed(play), notes);
}

TEST(MusicTouch, AChildReachesTheBells) {
    GamePlay play("musical");
    play.UseFeed(std::make_unique<ReachingChild>());
    play.Pass(15);
    EXPECT_GT(play.Find<GameController_Musical>().effectR->Position().y, 1.65F);
    EXPECT_GT(play.GetWorld().Use<AudioSystem>().PlayCount(art::sound::kNoteBell), 0);
}

}  // namespace
}  // namespace trellis::Musical
