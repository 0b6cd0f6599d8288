#pragma once

#include "art/figure/figure.h"

// For rules that were not written for this figure's rig and wardrobe.
namespace trellis::art {

// The joint's rotation is `before` x the stand-in's x `after`.
struct JointMapping {
    Quat before = kNoRotation;
    Quat after = kNoRotation;
};

// Takes `joint` from the animator and returns an object that stands in for it: turning that turns the joint.
Object& LinkJoint(Figure& figure, Object& joint, const JointMapping& mapping = {});

enum class Variant { Body, Hair };

// A hidden object that, when it is shown, gives the figure the skin and clothes, or the hair, of `look`.
Object& AddVariant(Figure& figure, Variant variant, const Look& look);

}  // namespace trellis::art
