#include "games/action/music_touch/instrument.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "games/action/music_touch/game_controller_musical.h"

namespace trellis::Musical {
namespace {

// A hand that rests on the edge trembles in and out of the trigger, and must not rattle the note.
constexpr float kSettleSeconds = 0.22F;
// Leaves room for a run of notes that ring together.
constexpr float kVolume = 0.75F;

float SemitonesOf(int step) {
    constexpr std::array kScale{0, 2, 4, 7, 9};
    const float octave = std::floor(static_cast<float>(step) / kScale.size());
    return 12 * octave + kScale[static_cast<int>(step - octave * kScale.size())];
}

}  // namespace

void Instrument::OnTriggerEnter(Collider2D& other) {
    if (other.object.tag != kEffectTag || settling_.IsRunning()) return;
    if (!GameController_Musical::_instance->IsPlaying()) return;
    const int step = phrase_[timesPlayed_++ % phrase_.size()];
    PlaySound(*this, voice_, {.volume = kVolume, .pitch = art::sound::PitchOf(SemitonesOf(step))});
    played.Raise();
}

void Instrument::OnTriggerExit(Collider2D& other) {
    if (other.object.tag != kEffectTag) return;
    settling_.Stop();
    settling_ = After(Seconds(kSettleSeconds), [] {});
}

}  // namespace trellis::Musical
