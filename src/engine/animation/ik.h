#pragma once

#include "engine/scene/object.h"

namespace trellis {

/// A limb of two bones that hang straight down at rest and fold about their x axis.
struct LimbShape {
    float upperLength = 1;
    float lowerLength = 1;
    float fold = 1;  ///< 1 folds backwards, as a knee does; -1 forwards, as an elbow.
};

struct LimbRotations {
    Quat upper;  ///< In the space of `reach`.
    Quat lower;  ///< Relative to the upper bone.
};

/// Puts a limb's end at `reach` from its root, or as near as it gets, with its hinge close to `hinge`.
LimbRotations SolveLimb(const LimbShape& limb, Vec3 reach, Vec3 hinge);

/// Places a hand or foot on a target by turning the two joints above it, which form a `LimbShape`.
struct IkGoal {
    /// Does nothing while either object is missing.
    void Apply() const;

    Handle<Object> end;
    Handle<Object> target;
    float fold = 1;            ///< As in `LimbShape`.
    float weight = 1;          ///< 0..1.
    float rotationWeight = 0;  ///< How far the end also takes the target's rotation.
};

/// Turns a head's forward axis towards a target.
struct LookGoal {
    void Apply() const;

    Handle<Object> head;
    Handle<Object> target;
    float weight = 1;
    float maxDegrees = 70;  ///< Away from where the clips point it.
};

}  // namespace trellis
