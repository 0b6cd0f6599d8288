#include "tracking/view/module_screens.h"

#include "art/palette.h"
#include "engine/scene/world.h"
#include "platform/services.h"
#include "tracking/picture_layer.h"
#include "tracking/view/controls_legend.h"

namespace trellis {
namespace {

constexpr float kFadesPerSecond = 5;
constexpr float kPauseCurtainAlpha = 0.72F;
constexpr Color kShadowTint = Rgb(0x505878);
constexpr float kLegendMargin = 32;

}  // namespace

// The module's object is moved about by every scene; the canvases must stay where they are.
void ModuleScreens::OnCreate() {
    object.SetParent(GetWorld().PersistentRoot(), Object::Keep::LocalPose);
}

void ModuleScreens::OnLateUpdate() {
    // What keeps the camera from working comes first; then a player too small for the game's moves.
    std::string problemKey = Platform().body->Problem();
    if (problemKey.empty()) problemKey = motion_->SizeAdvice();
    if (!problemKey.empty()) {
        problem->text = motion_->Host().Text(problemKey);
        RectTransform& card = RectTransform::Of(problemCard->object);
        const float room = CanvasSize(GetWorld()).x / 2 - kProblemClearOfMiddle - card.AnchoredPosition().x;
        const float height =
            MotionModuleV2::isInMenu ? kMenuProblemHeight : CornerPictureArea({0, 0}).Size().y;
        card.SetSize({std::min(kProblemWidth, room), height});
    }
    Fade(*problemCard, problemKey.empty() ? 0 : 1);

    // Without a working camera nobody can be recognised, and the menu must not stay covered.
    const Calibration calibration = CurrentCalibration(*motion_);
    const bool stuck = !problemKey.empty() && !calibration.recognised && !motion_->IsReCalibrating();
    const float bigAlpha = stuck ? 0 : calibration.pictureAlpha;
    Fade(*bigScreen, bigAlpha);
    if (bigAlpha > 0) UpdateBigScreen(calibration);

    const PictureMode mode = motion_->CurrentPictureMode();
    Fade(*corner, bigAlpha == 0 && mode == PictureMode::Corner ? 1 : 0);
    backdrop->SetActive(mode == PictureMode::Backdrop);
    legend->SetActive(bigAlpha > 0 || !MotionModuleV2::isInMenu);
}

void ModuleScreens::Fade(CanvasGroup& group, float alpha) const {
    group.alpha = MoveTowards(group.alpha, alpha, kFadesPerSecond * Time().RealDelta());
    group.object.SetActive(group.alpha > 0);
}

void ModuleScreens::UpdateBigScreen(const Calibration& calibration) {
    // A paused game shows through, and its home button still takes taps.
    const bool paused = motion_->IsReCalibrating();
    curtain->color.a = paused ? kPauseCurtainAlpha : 1;
    bigScreen->takesTaps = !paused;

    bigPicture->color = motion_->_maskSettings->IsShadow() ? kShadowTint : art::kWhite;
    advicePlate->color = calibration.recognised ? art::kGreenDark : art::kInk;
    advice->text = motion_->Host().Text(calibration.adviceKey);
    pauseTitle->text = motion_->Host().Text("tracking.paused");

    const float legendWidth =
        Platform().body->Controls().empty() ? 0 : ControlsLegend::kWidth + kLegendMargin;
    const float freeAtTheLeft = (CanvasSize(GetWorld()).x - bigFrame->Size().x) / 2;
    bigFrame->SetAnchoredPosition(
        {std::max(0.F, legendWidth - freeAtTheLeft), bigFrame->AnchoredPosition().y});
}

}  // namespace trellis
