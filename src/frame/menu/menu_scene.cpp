#include "frame/menu/menu_scene.h"

#include "art/palette.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "frame/buttons/hand_marker.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/game_panel.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"
#include "frame/tracking_module.h"
#include "platform/input.h"
#include "platform/services.h"
#include "tracking/motion_module_v2.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

// Above the tracking module's corner picture, below its calibration screen and the menu's hand.
constexpr int kPopupSortingOrder = 45;

// The hand that chose "home", or tapped a button, is still there when the next page comes in under it. It
// touches nothing until it has moved.
class TouchOnceMoved : public Component {
public:
    void OnStart() override { Rest(); }
    void OnUpdate() override {
        if (Input().primary.released) Rest();
        if (glm::distance(object.Position(), start_) > kDeliberateMove) collider_.SetEnabled(true);
    }

private:
    static constexpr float kDeliberateMove = 100;

    void Rest() {
        collider_.SetEnabled(false);
        start_ = object.Position();
    }

    Collider2D& collider_ = object.Require<Collider2D>();
    Vec3 start_{0};
};

// What keeps the camera from working, such as a camera named at start that is not there, said from the
// first page on: the tracking module, which says it during a game and after one, runs only once a game is
// chosen. It lies where the module's own message lies in the menu, low under the tiles and the tagline.
class CameraNotice : public Component {
public:
    static constexpr float kMargin = 8;
    static constexpr float kTextSize = 26;

    void OnLateUpdate() override {
        const std::string problem = Platform().body->Problem();
        const bool moduleSays =
            MotionModuleV2::Instance && MotionModuleV2::Instance->object.IsActiveInHierarchy();
        const bool shown = !problem.empty() && !moduleSays;
        card->SetActive(shown);
        if (shown) text->text = Localized(problem);
    }

    Handle<Object> card;
    Handle<Text> text;
};

void BuildCameraNotice(Object& canvas) {
    auto& notice = canvas.AddChild("CameraNotice").Add<CameraNotice>();
    Object& card = AddRect(canvas, "CameraProblem",
                           {.position = Vec2(CameraNotice::kMargin),
                            .size = {ModuleScreens::kProblemWidth, ModuleScreens::kMenuProblemHeight},
                            .anchor = anchor::kBottomLeft,
                            .pivot = anchor::kBottomLeft})
                       .object;
    card.Add<Image>(
        Shape{.radius = 26, .top = art::kRed, .bottom = art::kRedDark, .border = 5, .shadow = 14});
    notice.text = AddRect(card, "Caption").Stretch({24, 2}).object.Add<Text>();
    notice.text->size = CameraNotice::kTextSize;
    notice.text->wrap = true;
    notice.card = card.SetActive(false);
}

void BuildSound(GameController_Menu& controller) {
    controller.object.Add<AudioSource>();
    controller.sfxClips = {art::sound::kTap, art::sound::kHoverFill, art::sound::kConfirm};
    controller.bgMusic = AddLoop(controller.object.AddChild("Music"), art::music::kMenu);
}

void BuildInterface(Object& scene, GameController_Menu& controller) {
    Canvas& canvas = AddCanvas(scene, "Canvas");
    controller.canvasGraphicRaycaster = canvas;

    // In front of the camera picture in the corner, which a wide pop-up on a narrow screen reaches.
    Object& popups = AddCanvas(canvas.object, "Popups", kPopupSortingOrder).object;
    Object& stage = menu::AddStage(canvas.object);
    menu::BuildHomePage(stage, controller, menu::BuildRatePopup(popups));
    menu::BuildNavigation(stage, controller);
    menu::BuildGameLists(stage, controller);
    BuildCameraNotice(canvas.object);
    menu::BuildLevelPage(stage, controller);
    menu::BuildGamePanel(stage, controller);

    menu::BuildHelpPopup(popups, *controller.gamePanel);
    menu::BuildOnlinePopups(popups, controller);
    menu::BuildPermissionPopup(popups, controller);
    menu::BuildLoadingPage(canvas.object, controller);
    menu::BuildStandingAdvice(scene, controller);
    controller.rHand = AddHandMarker(canvas.object).Add<TouchOnceMoved>().object;
}

}  // namespace

void BuildMenuScene(Object& scene) {
    auto& controller = scene.AddChild("Controller").Add<GameController_Menu>();
    controller.isMenu = true;
    // Once the module runs, the menu only says where it belongs.
    controller.stableModule =
        MotionModuleV2::Instance ? scene.AddChild("ModulePlace") : BuildTrackingModule(scene);
    BuildSound(controller);
    BuildInterface(scene, controller);
    menu::BuildBackdrop(scene, controller);
}

}  // namespace trellis
