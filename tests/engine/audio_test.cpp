/*
 * Plays clips through the audio system, mostly without a device, and checks what it lists as
 * playing: names, order, position and volume. Time passes by frames of the test world, so lengths
 * can be tested without waiting. The later fixture attaches a loopback device and looks at the
 * samples it renders, for what the list cannot show: clipping, and music that is read while the
 * game runs.
 */
#include <fstream>
#include <thread>

#include "engine/audio/audio_system.h"
#include "platform/files.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const AudioClip kHum = "ride/engine";  // two seconds
const AudioClip kBang = "hit/explosion";
const AudioClip kMusic = "music/menu";

class AudioTest : public WorldTest {
protected:
    AudioTest() { source.clip = kHum; }

    // Names in the order of the system's list. A muted or silent sound is left out here although
    // it is still in Playing().
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const Playback& playback : audio.Playing()) {
            if (playback.volume > 0) names.push_back(playback.clip.name);
        }
        return names;
    }

    AudioSystem& audio = world.Use<AudioSystem>();
    // Must come before `source`, which is added to it: members are set up in the order in which
    // they are declared.
    Object& speaker = root.Instantiate([](Object&) {});
    AudioSource& source = speaker.Add<AudioSource>();
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchInRealTime) {
    // Stopped game time must not hold up the sound. Two seconds at double pitch last one, so it
    // plays at 0.9 and is over at 1.1.
    world.Time().SetScale(0);
    source.pitch = 2;
    source.Play();
    Pass(0.9F);
    EXPECT_TRUE(source.IsPlaying());
    Pass(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Pass(5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, PlayResumesAPauseButOtherwiseStartsAgain) {
    source.Play();
    Pass(1);
    source.Pause();
    Pass(3);
    EXPECT_THAT(Heard(), IsEmpty());
    source.Play();
    // The three paused seconds do not count. Playing again without a pause, below, goes back to 0
    // and replaces the sound rather than adding a second one.
    EXPECT_NEAR(audio.Playing().at(0).position, 1, 0.02);

    source.Play();
    ASSERT_EQ(audio.Playing().size(), 1U);
    EXPECT_EQ(audio.Playing()[0].position, 0);

    source.clip = kMusic;
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OnlyAFreeSoundOutlastsItsObject) {
    source.playOnStart = true;
    // The source starts by itself during this frame, which puts its hum first in the list.
    Frames(1);
    source.PlayOneShot(kMusic);
    PlaySound(source, kBang);
    EXPECT_THAT(Heard(), ElementsAre(kHum.name, kMusic.name, kBang.name));

    speaker.SetActive(false);
    // Does nothing on an inactive object. The hum starts again only when the object becomes
    // active, now behind the bang, and so its count ends at 2 and not 3.
    source.Play();
    EXPECT_THAT(Heard(), ElementsAre(kBang.name));
    speaker.SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre(kBang.name, kHum.name));
    speaker.Destroy();
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre(kBang.name));
    EXPECT_EQ(audio.PlayCount(kHum), 2);
}

TEST_F(AudioTest, VolumesMultiplyAndNanDoesNoHarm) {
    source.PlayOneShot(kBang, 0.5F);
    source.volume = 0.5F;
    audio.listenerVolume = 0.5F;
    // 0.5 for the shot, 0.5 for the source and 0.5 for the listener. The last two are set after
    // the shot began, so they act on sounds already playing.
    EXPECT_FLOAT_EQ(audio.Playing().at(0).volume, 0.125F);
    source.mute = true;
    EXPECT_THAT(Heard(), IsEmpty());

    PlaySound(source, "ui/tap", {.volume = NAN, .pitch = NAN});
    EXPECT_THAT(Heard(), IsEmpty());
    // A pitch that is not a number must not make a sound that never ends and keeps its place in
    // the list.
    Pass(3);
    EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(AudioTest, AFloodOfEffectsSparesTheMusic) {
    source.Play();
    for (int i = 0; i < 100; ++i) source.PlayOneShot(kHum);
    EXPECT_TRUE(source.IsPlaying());
    // The limit for one clip holds for the one-shots; the source's own hum, although the same
    // clip, comes on top and is not pushed out.
    EXPECT_EQ(audio.Playing().size(), 1U + AudioSystem::kMostOfOneClip);
}

TEST_F(AudioTest, AMissingOrCutOffFileIsNamedOnce) {
    const auto cutOff = platform::DataPath("sounds/cut_off.wav");
    // The stream is a temporary and closes at the end of this line, so the file is written in full
    // before it is played.
    std::ofstream(cutOff) << platform::ReadDataFile("sounds/ui/tap.wav")->substr(0, 100);
    const platform::ErrorCapture capture;
    for (const char* name : {"absent", "cut_off", "absent", "cut_off", ""}) PlaySound(source, name);
    std::filesystem::remove(cutOff);
    EXPECT_THAT(capture.Errors(), ElementsAre(HasSubstr("absent.wav"), HasSubstr("cut_off.wav")));
    EXPECT_THAT(Heard(), IsEmpty());
}

class AudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        auto loopback = AudioDevice::OpenLoopback();
        // The assignment is meant: it keeps a plain pointer for rendering before the next line
        // hands the device over to the audio system, which owns it from then on.
        ASSERT_TRUE(device = loopback.get());
        audio.Attach(std::move(loopback));
    }

    // Renders one frame's worth of sound after each frame, so that the device keeps pace with the
    // world, and returns the loudest sample either side of zero.
    float PeakOver(int frames) {
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (float sample : device->Render(kFrame)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    AudioDevice* device = nullptr;
};

TEST_F(AudioDeviceTest, ManyLoudSoundsAtOnceDoNotClip) {
    for (const char* name : {"hit/explosion", "hit/crash", "hit/shot", "drum/kick"}) {
        for (int i = 0; i < 10; ++i) PlaySound(source, name);
    }
    // The lower bound keeps silence from passing as a mix that does not clip.
    EXPECT_THAT(PeakOver(30), testing::AllOf(testing::Gt(0.5F), testing::Le(1.F)));
}

TEST_F(AudioDeviceTest, MusicJoinsInWhenItIsReadAndStopsWithItsSource) {
    AudioSource& music = AddLoop(speaker, kMusic);
    // The file is read while the test goes on, so real time has to pass as well. 2000 tries of 5
    // milliseconds allow about ten seconds before the test gives up.
    for (int tries = 0; PeakOver(1) < 0.01F; ++tries) {
        ASSERT_LT(tries, 2000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    music.Stop();
    // Lets the sound that is still dying away go by unmeasured.
    PeakOver(6);
    EXPECT_LT(PeakOver(6), 0.001F);
}

}  // namespace
}  // namespace trellis
