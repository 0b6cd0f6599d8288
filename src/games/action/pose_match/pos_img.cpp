/*
 * Takes a card through its life, from hidden start to switching itself off. OnStart sorts the
 * things to touch and starts Live, which moves the picture one axis at a time, tells the
 * controller when the next card may set off and when to compare, and then lets the card leave. The
 * controller's _instance must be set before a card starts.
 */
#include "games/action/pose_match/pos_img.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/tween.h"
#include "games/action/pose_match/game_controller_pose_game.h"

namespace trellis::PoseGame {
namespace {

using tween::Axis;

constexpr float kSettleSeconds = 0.01F;
constexpr float kExitZ = -6;

// Starts the movement at once; the returned wait runs slightly longer, so that the picture has
// arrived before the next step.
Wait Travel(Object& image, Axis axis, float to, float seconds) {
    tween::LocalMove(image, axis, to, seconds).SetEase(Ease::Linear);
    return Seconds(seconds + kSettleSeconds);
}

}  // namespace

void PosImg::OnStart() {
    if (posImg) posImg->SetEnabled(false);
    HideMarkers();
    for (AddedObj* added : object.GetAllInChildren<AddedObj>()) {
        added->pos = this;
        if (added->type == ObjType::Bonus) Bonuses.emplace_back(added);
        if (added->type == ObjType::Malus) Maluses.emplace_back(added);
    }
    Run(Live());
}

Sequence PosImg::Live() {
    GameController_PoseGame& game = *GameController_PoseGame::_instance;
    const float seconds = game.poseMoveDuration;
    co_await Travel(*image, Axis::Y, kArrivalY, seconds / 2);
    co_await Travel(*image, Axis::X, 0, seconds / 2);
    game.CheckForJumpPos();
    co_await Travel(*image, Axis::Z, 0, seconds);
    // A longCount of 3 gives two early comparisons and the final one below, half a second apart. A
    // long card gets at least one early comparison, even with a count of 1.
    for (int early = isLong ? std::max(longCount - 1, 1) : 0; early > 0; --early) {
        game.CheckPos(*this, true);
        co_await Seconds(kCheckGapSeconds);
    }
    game.CheckPos(*this, false);
    passed.Raise();
    co_await Leave();
}

Sequence PosImg::Leave() {
    // The wait is dropped on purpose of overlap: the fade below fills the second half of this
    // two-second movement.
    Travel(*image, Axis::Z, kExitZ, 2);
    co_await Seconds(1);
    tween::Fade(image->Require<Renderer>(), 0, 1).SetEase(Ease::Linear);
    co_await Seconds(1);
    HideMarkers();
    for (const Handle<LineRenderer>& line : {torsoLine, LArmLine, RArmLine, LLegLine, RLegLine})
        line->SetEnabled(false);
    co_await Seconds(4);
    object.SetActive(false);
}

void PosImg::HideMarkers() {
    for (const Handle<Object>& marker : bodyPoints) marker->Require<Renderer>().SetEnabled(false);
}

}  // namespace trellis::PoseGame
