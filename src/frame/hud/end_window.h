#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace trellis {

class Text;

// A plainer end window, for a scene that is played on its own.
class EndWindow : public Component {
public:
    // Shows `message`, or the score when that is empty.
    void Show(int score, std::chrono::duration<double> clearTime, const std::string& message);
    void OnReplayBtn();
    void OnQuitBtn();

    Handle<Text> text;
};

}  // namespace trellis
