#pragma once

#include "engine/scene/component.h"

namespace trellis {
class Text;
}

namespace trellis::DualCar {

// A front screen for running this game on its own; the collection's menu takes its place here. It needs a
// SoundManagerScript.
class MainMenuScript : public Component {
public:
    void OnStart() override;

    void Play();
    void Help() { SlideHelpTo(*PointB); }
    void Back() { SlideHelpTo(*PointA); }
    void Quit();

    Handle<Object> HelpScreen;
    Handle<Object> PointA;
    Handle<Object> PointB;
    Handle<Text> bestScoreText;
    Handle<Object> comment1, comment2, comment3, comment4, comment5, comment6;
    Handle<Object> m_gameTitle;
    Handle<Object> m_HowToPlay;

private:
    void SlideHelpTo(const Object& point);
};

}  // namespace trellis::DualCar
