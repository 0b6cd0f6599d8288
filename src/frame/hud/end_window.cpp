/*
 * Shows a closing text and turns its buttons into a scene reload or a quit request.
 */
#include "frame/hud/end_window.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "platform/services.h"

namespace trellis {

void EndWindow::Show(int score, std::chrono::duration<double> /*clearTime*/, const std::string& message) {
    text->text = message.empty() ? fmt::format("Record: {}", Numeral(score)) : message;
    object.SetActive(true);
}

void EndWindow::OnReplayBtn() {
    Scenes().Load(Scenes().ActiveIndex());
}

void EndWindow::OnQuitBtn() {
    // Only sets a flag and returns, so the caller carries on.
    Platform().quitRequested = true;
}

}  // namespace trellis
