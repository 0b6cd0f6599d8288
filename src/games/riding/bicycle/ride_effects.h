/*
 * Declares the component that ties the bike, its rider and the star trail to sounds, particles and
 * hints. It keeps its own counters for laps, pedalling time and knocks, and holds references to
 * everything else, so those objects must outlive its use of them.
 */
#pragma once

#include "art/figure/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/particle_system.h"
#include "games/riding/bicycle/course.h"
#include "games/riding/bicycle/game_controller_bicycle.h"
#include "games/riding/bicycle/rider.h"

namespace trellis::Bicycle {

// What the ride looks and sounds like, and the hints that it needs. Goes on the bike's object.
class RideEffects : public Component, public ContactListener {
public:
    RideEffects(GameController_Bicycle& game, const StarTrail& trail, HudCanvas& hud);

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void AnswerPedalling();
    void AnswerFall();
    void ShowHints();
    void RockRider(float dt);
    void CheerEachLap();

    const GameController_Bicycle& game_;
    const StarTrail& trail_;
    // These are looked up as the component is made, and the next two are dereferenced at once, so
    // the rider and figure must already be among the bike's children.
    bicycle_code& bike_ = object.Require<bicycle_code>();
    biker_logic& rider_ = *object.GetInChildren<biker_logic>();
    art::Figure& figure_ = *object.GetInChildren<art::Figure>();
    AudioSource& freewheel_;
    AudioSource& wind_;
    ParticleSystem& dust_;
    Object& pedalHint_;
    Object& steerHint_;
    Object& fallHint_;

    float secondsRidden_ = 0;
    float smoothSpeed_ = 0;
    float sinceKnock_ = 0;
    int laps_ = 0;
};

}  // namespace trellis::Bicycle
