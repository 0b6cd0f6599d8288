#pragma once

#include <array>

#include "engine/scene/component.h"

namespace trellis {
class AudioSource;
class MoveDemo;
}  // namespace trellis

namespace trellis::Runner {

class Runner;

// Stops the run three times, until the player has steered, jumped and slid.
class Tutorial : public Component {
public:
    enum State { kWaiting, kSteer, kJump, kSlide };
    // The runner's local z beyond which each of the three lessons begins.
    static constexpr std::array<float, 3> kLessonZ{-600, -591.4F, -584.2F};

    void OnStart() override;
    void OnUpdate() override;

    // Each does nothing outside its own lesson.
    void Moved();
    void Jumped();
    void Scrolled();

    Handle<Object> player;
    Handle<MoveDemo> frame1, frame2, frame3;
    std::array<Handle<Object>, 3> tutorVoices;
    Handle<AudioSource> music;
    int state = kWaiting;
    Handle<Runner> gc;

private:
    void BeginNextLesson();
    void EndLesson();
    MoveDemo& Frame() const;
};

}  // namespace trellis::Runner
