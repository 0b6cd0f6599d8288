/*
 * Shows a notice in English and Persian over the whole screen, then asks the platform to quit with
 * a failure status once a key is pressed or the time is up.
 */
#include "frame/damaged_files.h"

#include <cstdlib>

#include "art/widgets/widgets.h"
#include "engine/ui/canvas.h"
#include "platform/services.h"

namespace trellis {

void DamagedFilesNotice::OnCreate() {
    // Nothing here may come from the data files but the fonts: the texts and their languages are what is
    // damaged.
    Object& canvas = AddCanvas(object, "DamagedFiles", 100).object;
    AddRect(canvas, "Backdrop")
        .Stretch(Vec2(-4))
        .object.Add<Image>(Shape{.top = art::kBlue, .bottom = art::kBlueDark});
    Object& card = art::Panel(canvas, {.size = {1240, 640}}).object;
    Text& english = art::Label(
        card, kEnglish, {.at = {0, 140}, .size = {1120, 250}, .textSize = 50, .color = art::kTextDark});
    Text& persian = art::Label(
        card, kPersian, {.at = {0, -140}, .size = {1120, 250}, .textSize = 50, .color = art::kTextDark});
    english.wrap = persian.wrap = true;
    persian.font = Font::Persian;
    persian.rightToLeft = true;
}

void DamagedFilesNotice::OnUpdate() {
    // Real time, so a game clock that is stopped or scaled cannot keep the notice open.
    shown_ += Time().RealDelta();
    bool key = false;
    for (const platform::Key each : {platform::Key::Escape, platform::Key::Enter, platform::Key::Space})
        key = key || Input()[each].pressed;
    if (!key && shown_ < kShownSeconds) return;
    // Tells whatever started the program that it did not end normally.
    Platform().exitStatus = EXIT_FAILURE;
    Platform().quitRequested = true;
}

}  // namespace trellis
