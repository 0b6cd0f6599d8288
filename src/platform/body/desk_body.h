#pragma once

#include "platform/body/simulated_feeds.h"

namespace trellis::platform {

struct Input;
struct Screen;

// The stand-in for a player where there is no camera: a skeleton moved with the mouse and the keys that
// `Controls` lists. It begins by stepping into the calibration outline on its own.
class DeskBody : public SkeletonFeed {
public:
    // Both must outlive the feed.
    DeskBody(const Input& input, const Screen& screen);

    std::optional<BodyPose> Poll(float seconds) override;
    std::span<const ControlHint> Controls() const override;
    void SetPointing(bool pointing) override;

private:
    void ReadTrunk(float seconds);
    void ReadArms();
    void ReadFeet();
    void Relax();
    // From -1 to 1 across the screen.
    glm::vec2 Cursor() const;
    // The cursor on a picture as high as the screen and centred on the body.
    glm::vec2 CursorInBodySpace() const;

    const Input& input_;
    const Screen& screen_;
    float secondsOn_ = 0;
    bool pointing_ = false;
    bool holdingWheel_ = false;
    bool controlsShown_ = true;
    // Where the mouse left the left hand, from its shoulder.
    std::optional<glm::vec2> parkedLeftHand_;
};

}  // namespace trellis::platform
