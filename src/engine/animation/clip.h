#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace trellis {

/// How far a part is from the transform that it had when its animator first took it over.
struct PartPose {
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

enum class Wrap {
    Once,  ///< Holds its last frame.
    Loop,
};

/// Keyed motion of the parts of a hierarchy, in seconds. A part is named as for `Object::Find`; "" is the
/// animator's own object. Keys are relative to the part's rest transform, so one clip serves many objects.
///
///     AnimationClip("jump", 0.8f)
///         .Move("Body", {{0, {0, 0, 0}}, {0.4f, {0, 2, 0}}, {0.8f, {0, 0, 0}}})
///         .Signal(0.8f, "EndJump");
class AnimationClip {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
    };
    enum class Channel { Offset, Rotation, Scale };
    struct Track {
        /// Sets this track's channel of `pose`.
        void Sample(float time, float length, PartPose& pose) const;

        std::string part;
        Channel channel = Channel::Offset;
        std::array<AnimationCurve, 3> axes;
        std::vector<Quat> frames;  ///< In place of `axes`, for a baked rotation.
    };
    struct Cue {
        float time = 0;
        std::string name;
    };

    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, Wrap clipWrap = Wrap::Once)
        : name(std::move(clipName)), length(seconds), wrap(clipWrap) {}

    /// Offsets in the space of the part's parent.
    AnimationClip& Move(std::string part, const std::vector<Key>& keys, Interpolation how = {});
    /// Euler degrees about the part's own axes; 0 to 360 makes a whole turn.
    AnimationClip& Turn(std::string part, const std::vector<Key>& keys, Interpolation how = {});
    /// Two rotations or more, evenly spaced from the clip's start to its end.
    AnimationClip& TurnThrough(std::string part, std::vector<Quat> frames);
    /// Factors on the rest scale.
    AnimationClip& Scale(std::string part, const std::vector<Key>& keys, Interpolation how = {});
    /// Raises `Animator::signalled` with this name whenever playback passes `time`.
    AnimationClip& Signal(float time, std::string signal);

    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Cue>& Cues() const { return cues_; }

    std::string name;
    float length = 0;
    Wrap wrap = Wrap::Once;

private:
    AnimationClip& AddTrack(std::string part, Channel channel, const std::vector<Key>& keys,
                            Interpolation how);

    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

/// From `from` at 0 to `to` at 1.
PartPose Mix(const PartPose& from, const PartPose& to, float t);

}  // namespace trellis
