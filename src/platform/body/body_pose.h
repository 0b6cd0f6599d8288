#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

namespace trellis {

// The 33 pose landmarks in their published order. Left and right are the player's own.
enum class BodyPointIndex {
    Nose,
    LeftEyeInner,
    LeftEye,
    LeftEyeOuter,
    RightEyeInner,
    RightEye,
    RightEyeOuter,
    LeftEar,
    RightEar,
    MouthLeft,
    MouthRight,
    LeftShoulder,
    RightShoulder,
    LeftElbow,
    RightElbow,
    LeftWrist,
    RightWrist,
    LeftPinky,
    RightPinky,
    LeftIndex,
    RightIndex,
    LeftThumb,
    RightThumb,
    LeftHip,
    RightHip,
    LeftKnee,
    RightKnee,
    LeftAnkle,
    RightAnkle,
    LeftHeel,
    RightHeel,
    LeftFootIndex,
    RightFootIndex,
};

inline constexpr int kBodyPointCount = 33;

// One value for each landmark, indexed by name or by number.
template <class T>
struct PerBodyPoint : std::array<T, kBodyPointCount> {
    using std::array<T, kBodyPointCount>::operator[];
    T& operator[](BodyPointIndex index) { return (*this)[static_cast<std::size_t>(index)]; }
    const T& operator[](BodyPointIndex index) const { return (*this)[static_cast<std::size_t>(index)]; }
};

// Landmarks in body space: the camera picture, origin at its centre, y up, and mirrored, so that the
// player's right has the larger x. A player standing well has the nose near y = 380 and the ankles near
// y = -460.
using BodyPose = PerBodyPoint<glm::vec2>;

inline constexpr glm::vec2 kBodySpaceSize{1440, 1080};

// From the middle of the shoulders to the middle of the hips, for a player standing well.
inline constexpr float kTorsoLength = 280;

// Where the right wrist of a player who stands in the calibration outline is; the left one mirrors it.
// An adult reaches down to it and a child straight out.
inline constexpr glm::vec2 kOutlineWrist{280, 80};

// In menus the right wrist points at the screen: a box of this half size around the right shoulder,
// for a torso of `kTorsoLength`, covers all of it.
inline constexpr glm::vec2 kPointingReach{220, 170};

}  // namespace trellis
