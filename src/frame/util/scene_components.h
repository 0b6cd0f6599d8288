#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// Small components that games dress their scenes and effects with. A game gives each its own name and
// defaults by deriving from it.
namespace trellis {

class AudioSource;

// The audio source of the first shown object with this tag, or null.
AudioSource* FindSoundSource(const World& world, const std::string& tag);

// Gives `source` a pitch from the range and plays `clip` once. It skips a missing source or clip.
void PlayPitched(AudioSource* source, const AudioClip& clip, Vec2 pitchRange);

// Plays sounds on the audio source of a tagged object, so that they outlive their own.
class TaggedSound : public Component {
public:
    explicit TaggedSound(std::string sourceTag) : soundSourceTag(std::move(sourceTag)) {}

    void OnStart() override;
    void PlaySound(const AudioClip& clip);

    AudioClip sound;
    bool playOnStart = true;
    float playDelay = 0;  // Scaled seconds.
    std::string soundSourceTag;
    Vec2 pitchRange{0.9F, 1.1F};
};

// Removes its object so many scaled seconds after it starts.
class RemoveAfterTime : public Component {
public:
    explicit RemoveAfterTime(float seconds = 0.1F) : removeAfterTime(seconds) {}

    void OnStart() override;

    float removeAfterTime;
    bool keepBetweenScenes = false;
};

// A switch whose state, 1 or 0, is a stored float. The Image on its object is half faded while it is off.
class StoredToggle : public Component {
public:
    void OnCreate() override;

    std::string playerPref;
    float currentState = 1;

protected:
    explicit StoredToggle(std::string key) : playerPref(std::move(key)) {}

    void Flip();
    virtual void Apply();
};

// A stored switch for the volume of an object's audio source.
class SoundToggle : public StoredToggle {
public:
    explicit SoundToggle(std::string objectTag)
        : StoredToggle("SoundVolume"), soundObjectTag(std::move(objectTag)) {}

    void OnCreate() override;
    void ToggleSound() { Flip(); }
    void StartSound();

    std::string soundObjectTag;
    Handle<Object> soundObject;  // Found by the tag unless it is set.

private:
    void Apply() override;
    AudioSource* Source() const;
};

// Removes its object if another one carries `musicTag` too.
class SoleMusic : public Component {
public:
    void OnCreate() override;

    std::string musicTag = "Music";
};

}  // namespace trellis
