#pragma once

#include "frame/util/scene_components.h"

namespace trellis::PopTheBubble {

inline constexpr const char* kSoundTag = "Sound";

// Music that plays on from scene to scene, unless some is playing already.
class PTBGlobalMusic : public SoleMusic {
public:
    void OnStart() override { object.KeepAcrossLoads(); }
};

class PTBPlaySound : public TaggedSound {
public:
    PTBPlaySound() : TaggedSound(kSoundTag) {}
};

// Gives its object a random turn about z, in degrees, and a random size.
class PTBRandomizeTransform : public Component {
public:
    void OnStart() override {
        object.SetLocalEuler({0, 0, Random().Range(rotationRange.x, rotationRange.y)});
        object.SetLocalScale(Random().Range(scaleRange.x, scaleRange.y));
    }

    Vec2 rotationRange{-90, 90};
    Vec2 scaleRange{-0.9F, 1.1F};
};

class PTBRemoveAfterTime : public RemoveAfterTime {
public:
    using RemoveAfterTime::RemoveAfterTime;
};

class PTBToggleSound : public SoundToggle {
public:
    PTBToggleSound() : SoundToggle(kSoundTag) {}
};

}  // namespace trellis::PopTheBubble
