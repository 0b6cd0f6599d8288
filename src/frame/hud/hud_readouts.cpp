#include "frame/hud/hud_readouts.h"

#include "art/palette.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_controller.h"

namespace trellis {
namespace {

void Pop(Object& object, float punch) {
    tween::KillAll(object);
    tween::PunchScale(object.SetLocalScale(1), Vec3(punch), 0.45F, 5, 0.3F).InRealTime();
}

}  // namespace

void HudReadouts::OnLateUpdate() {
    total->text = std::to_string(hud_.Score());
    for (const Handle<Text>& label : {hud_._scoreText, hud_._lvlTextHud}) {
        label->object.Parent()->SetActive(!label->text.empty());
    }
    ShowVersusPoints();
    CelebrateNewStars();
    WarnOfTimeOut();
}

// From the first point on, as a race has none.
void HudReadouts::ShowVersusPoints() {
    const bool anyPoints = hud_.PlayerPoints() + hud_.OpponentPoints() > 0;
    Object& board = *versus->object.Parent();
    board.SetActive(anyPoints && GameController::instace->winLoseGame && !hud_.EndStars());
    const std::string points = fmt::format("{}  :  {}", hud_.PlayerPoints(), hud_.OpponentPoints());
    if (std::exchange(versus->text, points) != points) Pop(board, 0.2F);
}

void HudReadouts::CelebrateNewStars() {
    for (std::size_t j = 0; j < lit_.size(); ++j) {
        if (lit_[j] || hud_.stars[j]->color != Color{}) continue;
        lit_[j] = true;
        hud_.stars[j]->sprite = art::glyph::kGoldStar;
        Pop(hud_.stars[j]->object, 0.9F);
        if (!hud_.EndStars()) PlaySound(*this, art::sound::kSparkle);
    }
}

void HudReadouts::WarnOfTimeOut() {
    Text& timer = *hud_._timerText;
    if (std::exchange(shownTime_, timer.text) == timer.text) return;
    const bool lastSeconds = timer.text.size() == 1;
    timer.color = lastSeconds ? art::kRedLight : art::kTextLight;
    if (lastSeconds) Pop(timer.object, 0.4F);
}

}  // namespace trellis
