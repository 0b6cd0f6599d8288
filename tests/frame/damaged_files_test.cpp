/*
 * Shows the notice about damaged files in a world of its own, judges the drawn picture, and checks
 * how the program asks to close: by itself after a set time, or at once on a key. The request is
 * read from the platform services, so the test process keeps running.
 */
#include "frame/damaged_files.h"

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetting.h"
#include "support/screenshot.h"
#include "support/world_test.h"

namespace trellis {
namespace {

class DamagedFiles : public WorldTest {
protected:
    DamagedFiles() {
        root.AddChild("Camera", {0, 0, -10}).Add<Camera>(CameraOptions{.orthographic = true});
        root.AddChild("Notice").Add<DamagedFilesNotice>();
    }
};

// How many pixels of a band across the screen are nearly the ink of the texts.
int InkIn(const Picture& picture, float fromTop, float toTop) {
    int ink = 0;
    // The shares count from the top but the rows from the bottom, so they are swapped: 0.25 to
    // 0.45 of 1000 rows means rows 550 to 749.
    for (int y = static_cast<int>(picture.height * (1 - toTop)); y < picture.height * (1 - fromTop); ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, y);
            ink += pixel.r + pixel.g + pixel.b < 0.6f;
        }
    }
    return ink;
}

TEST_F(DamagedFiles, TheMessageIsDrawnInBothLanguagesAndThenTheProgramCloses) {
    const OffscreenDisplay screen;
    Frames(2);
    const Picture picture = TakeScreenshot(world);
    if (const char* shots = std::getenv("TRELLIS_SHOTS"))
        picture.SavePng(std::filesystem::path(shots) / "damaged.png");
    // The English lines above the middle, the Persian ones below, each in letters of its own script.
    EXPECT_GT(InkIn(picture, 0.25f, 0.45f), 2000);
    EXPECT_GT(InkIn(picture, 0.55f, 0.75f), 2000);
    for (const Text* text : root.GetAllInChildren<Text>()) {
        // Letters without a glyph are left out of a layout, so a high count shows that the font
        // has the text's script.
        EXPECT_GT(text->Layout().glyphs.size(), 40U) << text->text;
        EXPECT_EQ(text->Layout().size, text->size) << "it fits unshrunk: " << text->text;
    }
    // Stops a second short of the limit; the 1.5 seconds further on pass it by a half.
    Pass(DamagedFilesNotice::kShownSeconds - 1);
    EXPECT_FALSE(services.quitRequested) << "shown long enough to be read";
    Pass(1.5f);
    EXPECT_TRUE(services.quitRequested);
    EXPECT_EQ(services.exitStatus, EXIT_FAILURE);
}

TEST_F(DamagedFiles, AKeyClosesItSooner) {
    Frames(2);
    services.input[platform::Key::Escape].Set(true);
    Frames(1);
    EXPECT_TRUE(services.quitRequested);
}

}  // namespace
}  // namespace trellis
