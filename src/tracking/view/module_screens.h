#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tracking/motion_module_v2.h"
#include "tracking/view/player_picture.h"

namespace trellis {

// Where the small picture of the player lies when it is shown, in canvas units from the middle of a screen of
// `canvasSize` canvas units. Other layers keep what must be read out of it.
Rect CornerPictureArea(Vec2 canvasSize);

// Shows what the module is doing: the big picture of calibration and pause with its advice, the small
// picture or the backdrop otherwise, the stand-in's keys, and what is wrong with the camera.
class ModuleScreens : public Component {
public:
    // The camera's message lies at the bottom left, and at most so wide that it leaves the frame's buttons
    // at the bottom's middle free: the menu's back button and the end screen's home button.
    static constexpr float kProblemWidth = 680;
    static constexpr float kProblemClearOfMiddle = 240;
    // In the menu it is a low strip under the tiles and the home page's tagline, down to a 4:3 screen, so
    // that the menu stays usable while the message says how to play without the camera.
    static constexpr float kMenuProblemHeight = 80;

    explicit ModuleScreens(MotionModuleV2& motion) : motion_(motion) {}

    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<CanvasGroup> bigScreen;
    Handle<Image> curtain;
    Handle<RectTransform> bigFrame;
    Handle<PlayerPictureGraphic> bigPicture;
    Handle<Image> advicePlate;
    Handle<Text> advice;
    Handle<Text> pauseTitle;
    Handle<CanvasGroup> corner;
    Handle<Object> backdrop;
    Handle<Object> legend;
    Handle<CanvasGroup> problemCard;
    Handle<Text> problem;

private:
    void Fade(CanvasGroup& group, float alpha) const;
    void UpdateBigScreen(const Calibration& calibration);

    Handle<MotionModuleV2> motion_;
};

// Builds the screens of a module whose body points lie in `bodySpace`, and gives it its outline,
// count-downs, pause screen and hand image.
void BuildModuleScreens(MotionModuleV2& motion, Object& bodySpace);

}  // namespace trellis
