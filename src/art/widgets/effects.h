#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

// These run in real time and change only what is drawn, so they combine with any tween of the object.
namespace trellis::art {

// Pops its object in whenever that is shown.
class Appear : public DrawEffect {
public:
    // A zoom of 1 only fades.
    explicit Appear(float fromZoom = 0.6f, float delaySeconds = 0)
        : fromZoom_(fromZoom), delay_(delaySeconds) {}

    void OnEnable() override;
    void OnUpdate() override;

    // Plays it backwards, quickly, and then hides the object.
    void Close() { closing_ = true; }

private:
    void Show();

    float fromZoom_;
    float delay_;
    float age_ = 0;
    bool closing_ = false;
};

// Hides the object, after fading it out if it has an Appear.
void Dismiss(Object& object);

// Swells under the pointer and sinks when pressed. It needs a Button on its object.
class ButtonFeedback : public DrawEffect {
public:
    void OnEnable() override;
    void OnUpdate() override;

    // For a press that does not come from the pointer.
    void Press();

    bool highlighted = false;  // As if the pointer were over it.

private:
    Button& button_ = object.Require<Button>();
    float speed_ = 0;
};

// Breathes, to draw the eye.
class Throb : public DrawEffect {
public:
    explicit Throb(float amount = 0.04f, float seconds = 1.2f) : amount_(amount), seconds_(seconds) {}

    void OnUpdate() override;

private:
    float amount_;
    float seconds_;
};

}  // namespace trellis::art
