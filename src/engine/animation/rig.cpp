/*
 * Ties clip tracks to objects and writes poses onto them. `Bind` gives an object one index, which
 * is also its place in the pose, and parts are only ever appended, so indexes stay valid.
 */
#include "engine/animation/rig.h"

#include "platform/log.h"

namespace trellis {

using Channel = AnimationClip::Channel;

int Rig::Bind(const AnimationClip::Track& track) {
    Object* object = track.part.empty() ? &root_ : root_.Find(track.part);
    if (!object) LogError("{} has no part \"{}\" to animate", root_.Path(), track.part);

    // A missing part still gets an index, to an entry without an object, which `Write` skips.
    const int index = IndexOf(object);
    Part& part = parts_[index];
    // The rest value is taken only when a channel is first keyed. Taken again later, it would
    // include the animation itself, and the part would drift.
    if (!object || part.Keys(track.channel)) return index;

    part.channels[static_cast<int>(track.channel)] = true;
    switch (track.channel) {
        case Channel::Offset: part.rest.offset = object->LocalPosition(); break;
        case Channel::Rotation: part.rest.rotation = object->LocalRotation(); break;
        case Channel::Scale: part.rest.scale = object->LocalScale(); break;
    }
    return index;
}

void Rig::SetDriven(Object& object, bool driven) {
    // May come before any clip names the object: the entry made here is the one that `Bind` finds.
    parts_[IndexOf(&object)].driven = driven;
}

int Rig::IndexOf(Object* object) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].object.Get() == object) return static_cast<int>(i);
    }
    parts_.push_back({.object = object});
    return static_cast<int>(parts_.size() - 1);
}

void Rig::Write(const RigPose& pose) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        Object* object = part.object.Get();
        if (!object || !part.driven) continue;
        // The pose is relative, so a neutral one restores the rest transform; a rest scale of 2
        // with a factor of 1.5 writes 3.
        if (part.Keys(Channel::Offset)) object->SetLocalPosition(part.rest.offset + pose[i].offset);
        if (part.Keys(Channel::Rotation)) object->SetLocalRotation(part.rest.rotation * pose[i].rotation);
        if (part.Keys(Channel::Scale)) object->SetLocalScale(part.rest.scale * pose[i].scale);
    }
}

}  // namespace trellis
