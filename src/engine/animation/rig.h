#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace trellis {

/// One pose for each part of a rig.
using RigPose = std::vector<PartPose>;

/// The objects that an animator's clips name, with their rest transforms.
class Rig {
public:
    explicit Rig(Object& root) : root_(root) {}

    /// The index of the track's part, whose channel is written from now on. A missing part is logged.
    int Bind(const AnimationClip::Track& track);
    void SetDriven(Object& object, bool driven);
    size_t Size() const { return parts_.size(); }
    /// Sets the channels that some clip keys, and leaves the others alone.
    void Write(const RigPose& pose) const;

private:
    struct Part {
        bool Keys(AnimationClip::Channel channel) const { return channels[static_cast<int>(channel)]; }

        Handle<Object> object;
        PartPose rest;
        std::array<bool, 3> channels{};
        bool driven = true;
    };

    int IndexOf(Object* object);

    Object& root_;
    std::vector<Part> parts_;
};

}  // namespace trellis
