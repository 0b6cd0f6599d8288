/*
 * Leads the player through steering, jumping and sliding by slowing time almost to a halt at set
 * points of the track. BeginNextLesson advances the state and shows that lesson's demo; Moved,
 * Jumped or Scrolled then ends it.
 */
#include "games/riding/lane_runner/tutorial.h"

#include "engine/audio/audio_source.h"
#include "frame/hud/move_demo.h"
#include "games/riding/lane_runner/runner.h"

namespace trellis::Runner {
namespace {

constexpr float kLessonTimeScale = 0.01F;
constexpr float kLessonMusicVolume = 0.5F;

}  // namespace

void Tutorial::OnStart() {
    gc->cantJump = gc->cantScroll = true;
}

void Tutorial::OnUpdate() {
    // The state counts lessons begun and so indexes the next one; the test against kSlide keeps it
    // within the three entries.
    if (gc->IsPlaying() && state < kSlide && player->LocalPosition().z > kLessonZ[state]) BeginNextLesson();
}

void Tutorial::BeginNextLesson() {
    tutorVoices[state++]->SetActive(true);
    gc->isTutorial = true;
    Time().SetScale(kLessonTimeScale);
    if (state == kSteer) music->volume = kLessonMusicVolume;
    if (state == kJump) gc->cantJump = false;
    if (state == kSlide) gc->cantScroll = false;
    // Offsets the slowed clock: 0.01 * 100 plays the demo at normal pace.
    Frame().speed = 1 / kLessonTimeScale;
    Frame().Show();
}

void Tutorial::Moved() {
    if (state == kSteer) EndLesson();
}

void Tutorial::Jumped() {
    if (state != kJump) return;
    gc->cantJump = true;
    EndLesson();
}

void Tutorial::Scrolled() {
    if (state != kSlide) return;
    music->volume = 1;
    gc->cantJump = gc->cantScroll = false;
    EndLesson();
}

void Tutorial::EndLesson() {
    Time().SetScale(1);
    Frame().speed = 1;
    Frame().Hide();
}

MoveDemo& Tutorial::Frame() const {
    return *std::array{frame1, frame2, frame3}[state - kSteer];
}

}  // namespace trellis::Runner
