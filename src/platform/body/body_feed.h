#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/body/body_pose.h"

namespace trellis::platform {

// What the camera sees, already mirrored and cut to the 4:3 of body space.
struct CameraPicture {
    int width = 0;
    int height = 0;
    // Four bytes a pixel, top row first.
    std::vector<std::uint8_t> rgba;
    // Differs from one picture to the next.
    std::uint64_t serial = 0;
};

// One line of a stand-in body's instructions: a key cap (its own text, or a localization key), and
// the localization key of what it does.
struct ControlHint {
    std::string_view keys;
    std::string_view textKey;
};

// Where the player's body comes from: a camera with a pose tracker, or something that stands in for one.
// This base is an empty room. All calls are made on the main thread, and none may block.
class BodyFeed {
public:
    virtual ~BodyFeed() = default;

    virtual bool HasCameraPermission() const { return true; }
    virtual void RequestCameraPermission() {}

    // Called once a frame from the moment that tracking is switched on, with the frame's real seconds.
    // Returns the newest pose if one has arrived since the last call. Its points may be non-finite.
    virtual std::optional<BodyPose> Poll(float /*seconds*/) { return std::nullopt; }

    // The newest picture, valid until the next `Poll`; null for a feed that has none.
    virtual const CameraPicture* Picture() const { return nullptr; }

    // What keeps the feed from working, as a localization key; empty while all is well.
    virtual std::string Problem() const { return {}; }

    // How a stand-in is moved; empty for a real body.
    virtual std::span<const ControlHint> Controls() const { return {}; }

    // Whether the right hand is pointing at a menu rather than playing.
    virtual void SetPointing(bool /*pointing*/) {}
    // Where a point of the screen, in pixels from its bottom left, lies in body space near where the right
    // hand is, for a feed that moves a hand to the mouse; none while nothing that is drawn follows the body.
    virtual void SetScreenToBody(std::optional<glm::mat3> /*screenToBody*/) {}
};

}  // namespace trellis::platform
