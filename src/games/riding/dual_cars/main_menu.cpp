/*
 * Sets the front screen's titles, comments and best score in motion and answers its buttons. Play
 * and the help slide sound the button source first, so SoundManagerScript must have started before
 * either is used.
 */
#include "games/riding/dual_cars/main_menu.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "games/riding/dual_cars/sound_manager.h"
#include "games/riding/dual_cars/triggers.h"
#include "platform/services.h"

namespace trellis::DualCar {
namespace {

constexpr float kSlideSeconds = 0.5F;

void Repeat(const Tween& tween) {
    tween.SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

void MainMenuScript::OnStart() {
    // The wobble is on the text's parent, so whatever else hangs there moves with the score.
    Repeat(Wobble(*bestScoreText->object.Parent(), 0.11F));
    for (const auto& comment : {comment1, comment2, comment3, comment4, comment5, comment6})
        Repeat(Wobble(*comment, 0.05F));
    for (const auto& title : {m_gameTitle, m_HowToPlay})
        Repeat(tween::Scale(*title, 0.98F, 0.21F).SetEase(Ease::InOutFlash));
    bestScoreText->text = Numeral(Settings().GetInt("bestscore"));
}

void MainMenuScript::Play() {
    SoundManagerScript::buttonAudioSource->Play();
    Scenes().Load("Gameplay Mode");
}

void MainMenuScript::Quit() {
    // Only sets a request; nothing is torn down here.
    Platform().quitRequested = true;
}

void MainMenuScript::SlideHelpTo(const Object& point) {
    SoundManagerScript::buttonAudioSource->Play();
    tween::Move(*HelpScreen, point.Position(), kSlideSeconds).SetEase(Ease::InCirc);
}

}  // namespace trellis::DualCar
