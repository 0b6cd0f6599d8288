/*
 * Turns each clip into an audio source on this object at start and publishes the sources as
 * statics, so that cars, sensors and menu can play them without a handle to this component.
 */
#pragma once

#include "art/sounds.h"
#include "engine/audio/audio_source.h"

namespace trellis::DualCar {

// Publishes one source for each of the game's sounds when it starts.
class SoundManagerScript : public Component {
public:
    // Unset until OnStart has run; a second manager would replace them with its own.
    static inline Handle<AudioSource> buttonAudioSource, tapAudioSource, circleAudioSource,
        gameOverAudioSource, cubeAudioSource, pauseAudioSource, missedAudioSource, cubeHitAudioSource;

    void OnStart() override {
        buttonAudioSource = AddSound(object, buttonAudioClip);
        tapAudioSource = AddSound(object, tapAudioClip);
        circleAudioSource = AddSound(object, circleAudioClip);
        gameOverAudioSource = AddSound(object, gameOverAudioClip);
        cubeAudioSource = AddSound(object, cubeAudioClip);
        pauseAudioSource = AddSound(object, pauseAudioClip);
        missedAudioSource = AddSound(object, missedAudioClip);
        cubeHitAudioSource = AddSound(object, cubeHitAudioClip);
    }

    // The clips are read in OnStart, so a replacement must be set before then.
    AudioClip buttonAudioClip = art::sound::kTap;
    AudioClip tapAudioClip = art::sound::kSwing;
    AudioClip circleAudioClip = art::sound::kCoin;  // The red car's catch.
    AudioClip gameOverAudioClip = art::sound::kLose;
    AudioClip cubeAudioClip = art::sound::kGem;  // The blue car's catch.
    AudioClip pauseAudioClip = art::sound::kBack;
    AudioClip missedAudioClip = art::sound::kBoing;
    AudioClip cubeHitAudioClip = art::sound::kCrash;
};

}  // namespace trellis::DualCar
