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
    void SetScreenToBody(std::optional<glm::mat3> screenToBody) override { screenToBody_ = screenToBody; }

private:
    void ReadTrunk(float seconds);
    void ReadArms();
    void ReadFeet();
    void Relax();
    // From -1 to 1 across the screen.
    glm::vec2 Cursor() const;
    // The cursor where the game shows the body, so that the right hand is drawn under it; with nothing
    // drawn, on a picture as high as the screen and centred on the body.
    glm::vec2 CursorInBodySpace() const;

    const Input& input_;
    const Screen& screen_;
    float secondsOn_ = 0;
    bool pointing_ = false;
    bool holdingWheel_ = false;
    bool controlsShown_ = true;
    // Where the mouse left the left hand, from its shoulder.
    std::optional<glm::vec2> parkedLeftHand_;
    std::optional<glm::mat3> screenToBody_;
    // Where the last tap of A or D stepped to, which a held key walks on from.
    float stepTarget_ = 0;
};

}  // namespace trellis::platform
