/*
 * Checks when the instruments sound, how long a play lasts, and whether a small player can reach
 * the high ones. Most tests drive the simulated body and compare the total of notes before and
 * after a stretch of time. The last one goes round the instruments with a wand of its own and
 * examines the halo and the pitch of each note.
 */
#include "engine/audio/audio_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/music_touch/game_controller_musical.h"
#include "games/action/music_touch/instrument.h"
#include "platform/body/skeleton.h"
#include "support/game_play.h"

namespace trellis::Musical {
namespace {

// A running total since the scene began, so silence shows as two equal readings.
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
        // Shrinks towards the floor, not the origin, so the feet stay down: a point 100 above the
        // floor ends up 68 above it.
        for (Vec2& point : pose) point = floor + (point - floor) * 0.68F;
        return pose;
    }
};

TEST(MusicTouch, PlaysForThirtySecondsWithoutAScoreAndThenFallsSilent) {
    GamePlay play("musical");
    play.Body().Flap(1);
    EXPECT_FALSE(play.PassUntil([&] { return play.EndStars().has_value(); }, 30.5F));
    // Together with the check before, this puts the end between 30.5 and 31.5 seconds.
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
    // Notes from the first two seconds, while the hands settle, are allowed; only later ones would
    // fail.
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

// Semitones above the instruments' common C, or NaN off the scale C D E G A.
float StepOfScale(float pitch) {
    // An octave doubles the pitch and has 12 equal steps. A pitch of 1.5 gives about 7.02 and is
    // out of tune here, while 2^(7/12) gives 7, a G.
    const float semitones = 12 * std::log2(pitch);
    const int rounded = static_cast<int>(std::lround(semitones));
    // The remainder of a negative number is negative in C++, so 12 is added: -3 becomes 9, the A
    // below the common C.
    const int inOctave = ((rounded % 12) + 12) % 12;
    const bool inTune = std::abs(semitones - static_cast<float>(rounded)) < 1e-3F;
    return inTune && std::set{0, 2, 4, 7, 9}.contains(inOctave) ? semitones : NAN;
}

TEST(MusicTouch, EveryInstrumentRoundThePlayerLightsUpAndSoundsInOneScale) {
    GamePlay play("musical");
    play.Body() = {};
    play.Pass(1);
    const auto& audio = play.GetWorld().Use<AudioSystem>();
    // The player's figure stands at the origin.
    Object& scene = play.Find<GameController_Musical>().object.SceneRoot();
    int left = 0, right = 0, above = 0, below = 0;
    for (Instrument* instrument : play.GetWorld().FindAllOfType<Instrument>()) {
        const Object& object = instrument->object;
        const Renderer& halo = object.Find("Look/Halo")->Require<Renderer>();
        const Vec3 at = object.Position();
        left += at.x < -0.5F;
        right += at.x > 0.5F;
        above += at.y > 1.5F;
        below += at.y < 0.6F;
        EXPECT_FALSE(halo.IsEnabled()) << object.name;

        // Moved onto the instrument, as the effects are.
        Object& wand = scene.AddChild("Wand", {0, -20, 0});
        wand.tag = kEffectTag;
        wand.Add<CircleCollider2D>(0.05F).isTrigger = true;
        // A step with the wand far below, so that the move afterwards is an entry into the
        // instrument.
        play.Step();
        wand.SetPosition(object.Position());
        play.Pass(0.1F);
        wand.Destroy();
        // Exactly one: resting on the instrument must not repeat the note, and earlier wands must
        // not have touched this one.
        EXPECT_EQ(instrument->TimesPlayed(), 1) << object.name;
        EXPECT_TRUE(halo.IsEnabled()) << object.name;
        const Playback note = audio.Playing().back();
        EXPECT_TRUE(note.clip.name.starts_with("note/")) << object.name;
        EXPECT_FALSE(std::isnan(StepOfScale(note.pitch))) << object.name << " " << note.pitch;
        play.Pass(1.2F);
    }
    // One instrument may count twice, for example as left and above.
    EXPECT_THAT((std::array{left, right, above, below}), testing::Each(testing::Ge(2)));
}

}  // namespace
}  // namespace trellis::Musical
