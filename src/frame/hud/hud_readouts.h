#pragma once

#include <array>

#include "frame/hud/hud_canvas.h"

namespace trellis {

// The HUD's looks, beside the HudCanvas on its object: shows its numbers and makes changes catch the eye.
class HudReadouts : public Component {
public:
    void OnLateUpdate() override;

    Handle<Text> total;
    Handle<Text> versus;

private:
    void ShowVersusPoints();
    void CelebrateNewStars();
    void WarnOfTimeOut();

    HudCanvas& hud_ = object.Require<HudCanvas>();
    std::array<bool, 3> lit_{};
    std::string shownTime_;
};

}  // namespace trellis
