#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/canvas.h"
#include "platform/body/skeleton.h"

namespace trellis {

class HudCanvas;

// Says what the child does, so many seconds after it was shown.
using MoveScript = std::function<void(float seconds, platform::BodyIntent& body)>;

// A picture in a hint, of a child who shows the move that the hint asks for.
class MoveDemo : public Graphic {
public:
    MoveDemo(Object& hint, MoveScript script) : hint_(hint), script_(std::move(script)) {}

    // With its hint. The end screen hides it too.
    void Show() { hint_.SetActive(true); }
    void Hide();
    // Makes the picture smaller and moves it to the edge, for a wide play field. With `clearOf`, it stands
    // between that many canvas units right of the screen's middle and the screen's right edge, as small as
    // that needs, with its foot on the hint's.
    MoveDemo& KeepAside(std::optional<float> clearOf = {});

    void OnUpdate() override;
    void Paint(UiPainter& painter) const override;

    // Multiplies scaled time.
    float speed = 1;

private:
    Object& hint_;
    MoveScript script_;
    void PlaceAside();

    platform::Skeleton child_;
    std::optional<float> asideOf_;
    float seconds_ = 0;
};

// A hidden banner with the text of a localization key, at the foot of the screen, and the picture above
// its right end.
MoveDemo& AddMoveDemo(HudCanvas& hud, const std::string& key, const std::string& icon, MoveScript script);

}  // namespace trellis
