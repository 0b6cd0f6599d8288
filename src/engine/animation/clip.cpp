/*
 * Builds clips out of keyed or baked motion and samples them into poses. The builder methods
 * append a track or a cue and return the clip, so calls chain. Keyed vectors are split into three
 * scalar curves, while baked rotations stay whole as frames. `Sample` later fills a single channel
 * of a pose and leaves the other two as they were.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

namespace trellis {
namespace {

/// Much cheaper than `Slerp`, and only its pace along the arc differs.
Quat MixRotations(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // and the blend takes the shorter arc. The weighted sum is shorter than unit length, hence the
    // normalizing.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat SampleFrames(const std::vector<Quat>& frames, float progress) {
    // With 5 frames, a progress of 0.3 gives position 1.2: frame 1 mixed 0.2 of the way to frame
    // 2. At progress 1 the index is held at 3, so that `index + 1` stays in range and the mix
    // lands on the last frame.
    const float position = Clamp01(progress) * static_cast<float>(frames.size() - 1);
    const size_t index = std::min(static_cast<size_t>(position), frames.size() - 2);
    return MixRotations(frames[index], frames[index + 1], position - static_cast<float>(index));
}

}  // namespace

void AnimationClip::Track::Sample(float time, float length, PartPose& pose) const {
    if (!frames.empty()) {
        pose.rotation = SampleFrames(frames, length > 0 ? time / length : 1);
        return;
    }
    const Vec3 value{axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
    switch (channel) {
        case Channel::Offset: pose.offset = value; break;
        // The angles are interpolated as degrees before they become a quaternion, so halfway from
        // 0 to 360 is 180 and not a standstill.
        case Channel::Rotation: pose.rotation = Euler(value); break;
        case Channel::Scale: pose.scale = value; break;
    }
}

AnimationClip& AnimationClip::Move(std::string part, const std::vector<Key>& keys, Interpolation how) {
    return AddTrack(std::move(part), Channel::Offset, keys, how);
}

AnimationClip& AnimationClip::Turn(std::string part, const std::vector<Key>& keys, Interpolation how) {
    return AddTrack(std::move(part), Channel::Rotation, keys, how);
}

AnimationClip& AnimationClip::TurnThrough(std::string part, std::vector<Quat> frames) {
    // `SampleFrames` takes 2 from the unsigned frame count, which would wrap round for a single
    // frame.
    if (frames.size() < 2) throw std::invalid_argument("Clip \"" + name + "\" needs two frames for " + part);
    tracks_.push_back({.part = std::move(part), .channel = Channel::Rotation, .frames = std::move(frames)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string part, const std::vector<Key>& keys, Interpolation how) {
    return AddTrack(std::move(part), Channel::Scale, keys, how);
}

AnimationClip& AnimationClip::Signal(float time, std::string signal) {
    cues_.push_back({time, std::move(signal)});
    return *this;
}

AnimationClip& AnimationClip::AddTrack(std::string part, Channel channel, const std::vector<Key>& keys,
                                       Interpolation how) {
    Track& track = tracks_.emplace_back(Track{.part = std::move(part), .channel = channel});
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<AnimationCurve::Key> values;
        for (const Key& key : keys) values.push_back({key.time, key.value[axis]});
        // `wrap` is read here, so changing it later does not alter the seam of tracks already
        // added.
        track.axes[axis] = AnimationCurve(values, how, wrap == Wrap::Loop);
    }
    return *this;
}

PartPose Mix(const PartPose& from, const PartPose& to, float t) {
    return {glm::mix(from.offset, to.offset, t), MixRotations(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

}  // namespace trellis
