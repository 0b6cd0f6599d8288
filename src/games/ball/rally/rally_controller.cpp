/*
 * Keeps the streak of the player's returns: each one speeds time up and pays more points than the
 * last, until a lost ball ends the streak and brings back the level's own pace.
 */
#include "games/ball/rally/rally_controller.h"

#include "engine/audio/audio_source.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::rally {
namespace {

constexpr float kTimeScalePerLevel = 0.2F;
constexpr float kTimeScalePerHit = 0.1F;
constexpr int kPointSpread = 40;
constexpr float kPointZ = -125;
constexpr float kPointScale = 0.5F;

}  // namespace

void RallyController::StartRallies(int seconds, MusicPitch pitch) {
    _initTimeScale = 1 + kTimeScalePerLevel * static_cast<float>(lvl);
    Time().SetScale(_initTimeScale);
    bgMusic->pitch = pitch.first + pitch.perLevel * static_cast<float>(lvl);
    _currentHit = 0;
    HudCanvas::Instance->StartTimer(seconds);
}

void RallyController::CorrectHit() {
    SpeedUp();
    ++_currentHit;
    // The third hit in a row gives three points, which makes six for the streak so far.
    for (int i = 0; i < _currentHit; ++i) GivePoint(kPointSpread);
}

void RallyController::OutBall() {
    _currentHit = 0;
    // With lvl at 2 the pace starts at 1.4, reaches 1.6 after two hits and falls back to 1.4 here.
    Time().SetScale(_initTimeScale);
}

void RallyController::SpeedUp() {
    Time().SetScale(Time().Scale() + kTimeScalePerHit);
}

void RallyController::GivePoint(int spread) {
    const int x = Random().Range(-spread, spread);
    const int y = Random().Range(-14, -17);
    HudCanvas::Instance->GiveStar({x, y, kPointZ}, 1, true, kPointScale);
}

}  // namespace trellis::rally
