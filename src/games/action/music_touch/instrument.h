#pragma once

#include <vector>

#include "art/sounds.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::Musical {

inline constexpr const char* kEffectTag = "Hand";

// Something that sounds when an effect enters its trigger: a whole instrument, or one of its keys.
class Instrument : public Component, public ContactListener2D {
public:
    // Each touch plays the next of `phrase`: steps of the scale C D E G A, from the C of the sound itself.
    Instrument(art::sound::Name voice, std::vector<int> phrase) : voice_(voice), phrase_(std::move(phrase)) {}

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    int TimesPlayed() const { return timesPlayed_; }

    Event<> played;

private:
    art::sound::Name voice_;
    std::vector<int> phrase_;
    int timesPlayed_ = 0;
    SequenceHandle settling_;
};

}  // namespace trellis::Musical
