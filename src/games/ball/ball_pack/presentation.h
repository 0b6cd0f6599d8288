#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"

namespace trellis::BallPack {

class AudioManager : public Component {
public:
    void PlayBackgroundMusic() { Play(*backgroundMusic); }
    void StopBackgroundMusic() { backgroundMusic->Stop(); }
    void DeathSound() { Play(*deathSound); }
    void JumpSound() { Play(*jumpSound); }

    Handle<AudioSource> backgroundMusic;
    Handle<AudioSource> deathSound;
    Handle<AudioSource> jumpSound;
    bool soundIsOn = true;

private:
    void Play(AudioSource& source) const;
};

// Gives the camera's background and the objects tagged "Fog" one random colour, and those tagged "Ground"
// another.
class ColorController : public Component {
public:
    void OnStart() override;
    void RandomColor();

    Handle<Object> cam;
    Color skyColor;
    Color groundColor;

private:
    Color Draw(float least, float most);
};

// Turns its object about its own up axis.
class ParticleRotate : public Component {
public:
    void OnUpdate() override { object.Rotate({0, speed * Time().Delta(), 0}); }

    float speed = 0;  // Degrees a second.
};

}  // namespace trellis::BallPack
