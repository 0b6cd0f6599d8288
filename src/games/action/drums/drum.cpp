/*
 * Runs a drum's turn: Light opens a window for a hit, which ends either in OnTriggerEnter as a
 * strike or by running out as a miss. The controller hears of the outcome first, then the drum's
 * own listeners.
 */
#include "games/action/drums/drum.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "games/action/drums/game_controller_drums.h"

namespace trellis::DrumsGame {
namespace {

constexpr float kGraceSeconds = 0.2F;
constexpr int kPlayingMs = 1000;

GameController_Drums& Game() {
    return *GameController_Drums::_instance;
}

}  // namespace

void Drum::Activate(int /*level*/, float interval) {
    lighting_.Stop();
    lighting_ = Run(Light(interval));
}

Sequence Drum::Light(float interval) {
    _canBeHit = true;
    _pulse->SetActive(true);
    lit.Raise(interval);
    co_await Game().PlaySeconds(interval);
    _pulse->SetActive(false);
    // The light is out by now, but a strike still counts: with an interval of 5, the miss comes at
    // 5.2.
    co_await Game().PlaySeconds(kGraceSeconds);
    Game().OnFail();
    _canBeHit = false;
    missed.Raise();
}

void Drum::OnTriggerEnter(Collider2D& other) {
    const std::string& tag = other.object.tag;
    if (!_canBeHit || !Game().IsPlaying() || (tag != "Hand" && tag != "Foot")) return;
    // Without this, Light would go on to report a miss for a drum already struck.
    lighting_.Stop();
    _pulse->SetActive(false);
    if (!_isPlaying) RunAsync(Play());
    _canBeHit = false;
    Game().OnTouchDrum();
    struck.Raise();
}

Sequence Drum::Play() {
    _isPlaying = true;
    _anim->Play(_animName);
    object.Require<AudioSource>().Play();
    co_await Milliseconds(kPlayingMs);
    _isPlaying = false;
}

}  // namespace trellis::DrumsGame
