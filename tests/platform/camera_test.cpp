/*
 * Follows pictures from a file or device to the game: the reader that decodes them, the texture
 * that hands them out at a steady rate, and the feed that mirrors and crops them and names
 * problems. Inputs are written into a temporary folder or come from a fake camera, and a few use
 * sample files. With the simulated clock a texture moves on only when a test steps or polls it,
 * which makes frame counts repeatable; one test uses the wall clock to cover delivery without
 * stepping.
 */
#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/camera/camera_feed.h"
#include "platform/camera/video_reader.h"
#include "platform/files.h"
#include "support/fake_camera.h"
#include "support/samples.h"
#include "support/temp_folder.h"

namespace trellis::platform {
namespace {

using testing::HasSubstr;

constexpr ResolutionStruct kResolution{480, 360, 15};

class CameraTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    // One second of 32 x 24 pictures that grow from black to light.
    std::filesystem::path WriteVideo(int frameRate) {
        // Cmono means a brightness plane and no colour, so each frame is exactly 32 * 24 = 768
        // bytes after its FRAME line.
        std::string bytes = "YUV4MPEG2 W32 H24 F" + std::to_string(frameRate) + ":1 Ip A1:1 Cmono\n";
        // The brightness never falls within the second: at 15 frames it goes 0, 16, 32 and so on
        // up to 224. A fall in what a test sees therefore marks a restart of the video.
        for (int i = 0; i < frameRate; ++i)
            bytes += "FRAME\n" + std::string(32 * 24, static_cast<char>(240 * i / frameRate));
        return Write("video.y4m", bytes);
    }

    // The brightness of each frame that comes through.
    static std::vector<int> Watch(const std::filesystem::path& file, int seconds) {
        CameraTexture texture(CameraAt(file), kResolution, CameraClock::Simulated);
        std::vector<int> seen;
        texture.SetListener(&seen, [&](const FramePtr& frame) { seen.push_back(frame->rgba[0]); });
        texture.Play();
        // The time passed to Step is absolute and runs at 60 steps a second, four for each frame
        // that is due at 15 a second.
        for (int step = 0; step < 60 * seconds; ++step) texture.Step(step / 60.);
        EXPECT_FALSE(texture.Failure());
        return seen;
    }

    static std::string ReadAll(const std::filesystem::path& file) {
        try {
            // The reader is made inside the try, so errors from opening and from decoding both end
            // up in the returned text. An empty result means that the file was read to its end.
            for (VideoReader reader(file); reader.Next();) {
            }
        } catch (const CameraError& error) {
            return std::string(error.problem) + " " + error.what();
        }
        return "";
    }

    TempFolder folder_;
};

TEST_F(CameraTest, VideosLoopAtTheirOwnPaceAndFifteenFramesASecond) {
    for (const int frameRate : {15, 25, 30, 60}) {
        const std::vector<int> seen = Watch(WriteVideo(frameRate), 3);
        EXPECT_NEAR(seen.size(), 45, 2) << frameRate;
        int restarts = 0;
        // Adds one for each fall in brightness. Three rounds of a one-second video have two such
        // falls.
        for (std::size_t i = 1; i < seen.size(); ++i) restarts += seen[i] < seen[i - 1];
        EXPECT_EQ(restarts, 2) << frameRate;
    }
}

TEST_F(CameraTest, APhotoKeepsComingAndALargeOneIsScaledDown) {
    // The %d has to be taken as part of the name, not as a pattern for numbered pictures.
    const auto photo = Write("photo %d.pgm", "P5 1600 900 255\n" + std::string(1600 * 900, 'x'));
    EXPECT_NEAR(Watch(photo, 2).size(), 30, 1);
    VideoReader reader(photo);
    // Both sides are halved, which keeps the shape, while SourceSize still tells the size in the
    // file.
    EXPECT_EQ(reader.Next()->size, glm::ivec2(800, 450));
    EXPECT_EQ(reader.SourceSize(), glm::ivec2(1600, 900));
}

// A second of silence.
std::string Wav() {
    constexpr std::uint32_t kRate = 8000;
    std::string bytes = "RIFF____WAVEfmt ";
    // Appends the first `size` bytes of the value as they lie in memory, which is the order a WAV
    // file wants on a little-endian machine: add(16, 2) gives the bytes 10 00.
    const auto add = [&](std::uint32_t value, int size) {
        bytes.append(reinterpret_cast<const char*>(&value), size);
    };
    add(16, 4), add(1, 2), add(1, 2), add(kRate, 4), add(2 * kRate, 4), add(2, 2), add(16, 2);
    bytes += "data";
    add(2 * kRate, 4);
    return bytes + std::string(2 * kRate, '\0');
}

TEST_F(CameraTest, WhatIsNoVideoIsRefusedByNameAndForWhatItIs) {
    // A pipe that nobody writes to would block a plain open for reading, so a reader that does not
    // look at the kind of file first would hang here.
    mkfifo((folder_ / "pipe.mp4").c_str(), 0600);
    const std::vector<std::pair<std::filesystem::path, std::string>> files{
        {folder_ / "missing.mp4", camera_problem::kBadVideo},
        {Write("empty.mp4", ""), camera_problem::kBadVideo},
        {Write("garbage.mp4", std::string(5000, '\x9c')), camera_problem::kBadVideo},
        {Write("garbage.jpg", std::string(5000, 'j')), camera_problem::kBadVideo},
        {folder_ / "pipe.mp4", std::string(camera_problem::kNotVideo) + " Cannot read the video"},
        {folder_.Path(), camera_problem::kNotVideo},
        {Write("sound.wav", Wav()), camera_problem::kNoPicture},
    };
    for (const auto& [file, problem] : files) {
        EXPECT_THAT(ReadAll(file), AllOf(testing::StartsWith(problem), HasSubstr(file.string())));
    }
}

TEST_F(CameraTest, FilesThatAreCutShortAreRefused) {
    SKIP_WITHOUT_SAMPLES();
    for (const std::filesystem::path sample : {"videos/dance_room.mp4", "photos/coco_785.jpg"}) {
        const std::string whole = *ReadFile(SamplePath(sample.string()));
        // The whole sample must pass first, so that the refusal of its half can only come from the
        // cut.
        EXPECT_EQ(ReadAll(Write(sample.filename(), whole)), "");
        EXPECT_THAT(ReadAll(Write(sample.filename(), whole.substr(0, whole.size() / 2))),
                    HasSubstr(camera_problem::kBadVideo))
            << sample;
    }
}

TEST_F(CameraTest, ADeviceThatIsNoCameraFails) {
    const std::vector<std::pair<const char*, const char*>> devices{
        {"/dev/null", camera_problem::kNotCamera},
        {"/dev/zero", camera_problem::kNotCamera},
        {"/dev/video-that-is-not-there", camera_problem::kUnplugged},
    };
    for (const auto& [path, problem] : devices) {
        CameraTexture texture(CameraAt(path), kResolution, CameraClock::Simulated);
        texture.Play();
        texture.Step(0);
        // Calling value() throws when there is no failure, so a device that is wrongly accepted
        // fails the test as well.
        EXPECT_STREQ(texture.Failure().value().problem, problem) << path;
    }
}

TEST_F(CameraTest, ACameraNamedAtStartThatIsNotThereIsSaidBeforeAnyGame) {
    const std::filesystem::path video = WriteVideo(15);
    // Only a device path that does not exist is reported here. /dev/null exists and passes at this
    // point, although a texture that plays it fails, as the test above shows.
    const std::vector<std::pair<std::filesystem::path, std::string>> named{
        {"/dev/video-that-is-not-there", camera_problem::kMissing},
        {"/dev/null", ""},
        {video, ""},
        // A video is refused for what it is when a game opens it, not taken for a camera.
        {folder_ / "missing.mp4", ""},
    };
    for (const auto& [path, problem] : named) {
        const std::unique_ptr<CameraFeed> feed = NamedCamera(path);
        feed->Poll(0.1F);
        EXPECT_EQ(feed->Problem(), problem) << path;
    }
}

TEST_F(CameraTest, ThreadDeliversFramesAndStartsAgainAfterAPause) {
    CameraTexture texture(CameraAt(WriteVideo(30)), kResolution, CameraClock::Wall);
    for (int round = 0; round < 2; ++round) {
        // A promise can be fulfilled once, so each round has its own, and the listener sets it at
        // exactly the third frame and not at later ones.
        std::promise<void> third;
        texture.SetListener(&texture, [&third, count = 0](const FramePtr&) mutable {
            if (++count == 3) third.set_value();
        });
        texture.Play();
        EXPECT_EQ(third.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(texture.Size(), glm::ivec2(32, 24));
        // The listener holds a reference to `third`, which ends with this round, so delivery has
        // to stop before that.
        texture.Pause();
    }
}

TEST_F(CameraTest, ThePictureIsMirroredAndFourByThreeWhateverTheCamera) {
    const auto pictureOf = [](glm::ivec2 size, int redColumn) {
        FakeCamera camera{.picture = FakeCamera::Blank(size)};
        camera.picture.rgba[redColumn * Frame::kBytesPerPixel] = 255;
        CameraFeed feed({}, CameraClock::Simulated);
        const auto texture = feed.CreateTexture(camera.Device(), kResolution);
        texture->Play();
        // The picture fills the height of the body space, and its width follows in proportion.
        feed.SetPictureSize(glm::vec2(size) * kBodySpaceSize.y / static_cast<float>(size.y));
        feed.Poll(0.1F);
        // Returned as a copy, because the feed that owns the picture ends with this call.
        return *feed.Picture();
    };
    const auto red = [](const CameraPicture& picture, int x) {
        return picture.rgba[x * Frame::kBytesPerPixel];
    };

    // At a height of 36, four by three is 48 wide, so 8 columns are cut from each side of the 64.
    // Column 8 becomes the first one left, and mirroring moves it to the last, 47.
    const CameraPicture wide = pictureOf({64, 36}, 8);
    EXPECT_EQ(glm::ivec2(wide.width, wide.height), glm::ivec2(48, 36));
    EXPECT_EQ(red(wide, 47), 255);
    // A picture 20 wide is centred in 48 with 14 empty columns on each side. Its column 0 lands on
    // 14, mirrored 47 - 14 = 33, and column 34 already belongs to the margin.
    const CameraPicture upright = pictureOf({20, 36}, 0);
    EXPECT_EQ(upright.width, 48);
    EXPECT_EQ(red(upright, 33), 255);
    EXPECT_EQ(red(upright, 34), 0);
}

}  // namespace
}  // namespace trellis::platform
