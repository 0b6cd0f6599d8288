/*
 * Plays sounds through tagged objects, removes objects on a timer or as duplicates, and keeps
 * switches in the settings. A switch reads its stored float on creation, and each flip goes
 * through the virtual Apply, which writes it back and shows it on the image or the audio source.
 */
#include "frame/util/scene_components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

constexpr float kAlphaWhenOff = 0.5F;

}  // namespace

AudioSource* FindSoundSource(const World& world, const std::string& tag) {
    const Object* owner = tag.empty() ? nullptr : world.FindWithTag(tag);
    return owner ? owner->Get<AudioSource>() : nullptr;
}

void PlayPitched(AudioSource* source, const AudioClip& clip, Vec2 pitchRange) {
    if (!source || !clip) return;
    source->pitch = source->Random().Range(pitchRange.x, pitchRange.y);
    source->PlayOneShot(clip);
}

void TaggedSound::OnStart() {
    if (playOnStart) PlaySound(sound);
}

void TaggedSound::PlaySound(const AudioClip& clip) {
    // The clip is copied, since the argument may be gone when a delayed call runs. The source is
    // looked up at that later moment, so it may be an object that was tagged meanwhile.
    const auto play = [this, clip] {
        PlayPitched(FindSoundSource(GetWorld(), soundSourceTag), clip, pitchRange);
    };
    if (playDelay > 0) {
        After(Seconds(playDelay), play);
    } else {
        play();
    }
}

void RemoveAfterTime::OnStart() {
    if (keepBetweenScenes) object.KeepAcrossLoads();
    object.Destroy(removeAfterTime);
}

void StoredToggle::OnCreate() {
    currentState = Settings().GetFloat(playerPref, currentState);
    Apply();
}

void StoredToggle::Flip() {
    currentState = 1 - currentState;
    Apply();
}

void StoredToggle::Apply() {
    Settings().SetFloat(playerPref, currentState);
    if (auto* image = object.Get<Image>()) image->color.a = currentState == 1 ? 1 : kAlphaWhenOff;
}

void SoundToggle::OnCreate() {
    if (!soundObject && !soundObjectTag.empty()) soundObject = GetWorld().FindWithTag(soundObjectTag);
    // The source's volume becomes the default for the stored setting, so this must come before the
    // base call, which reads the setting and then sets the volume through Apply.
    if (const AudioSource* source = Source()) currentState = source->volume;
    StoredToggle::OnCreate();
}

void SoundToggle::StartSound() {
    if (AudioSource* source = Source()) source->Play();
}

void SoundToggle::Apply() {
    StoredToggle::Apply();
    if (AudioSource* source = Source()) source->volume = currentState;
}

AudioSource* SoundToggle::Source() const {
    return soundObject ? soundObject->Get<AudioSource>() : nullptr;
}

void SoleMusic::OnCreate() {
    // The count takes in this object too when it carries the tag, hence two.
    if (GetWorld().FindAllWithTag(musicTag).size() >= 2) object.Destroy();
}

}  // namespace trellis
