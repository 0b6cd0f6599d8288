#pragma once

#include <array>
#include <string>

#include "games/ball/rally/rally_ball.h"

namespace trellis {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace trellis

namespace trellis::TableTennis {

// A rally ball that strikes itself when it passes a racquet that is in line with it.
class TableTennisBall : public rally::RallyBall {
public:
    static constexpr float kStrikeZ = 1.5F;
    static constexpr float kFarEndZ = 34;

    TableTennisBall();

    void Serve();
    void PlayerHit(bool isTutorial);
    // Shows the marker at the ball.
    void SetStartPos();
    // Makes the next ball that comes back wait for the racquet, unless one has already.
    void StartTutorial();
    void PlayHitSfx(int id);

    // With the player's aim across the table, and the others with the ball's x.
    Event<float> OnPlayerHit;
    Event<float> OnOppHit;
    Event<float> OnOppSevice;
    Event<float> OnOppFail;

    Handle<Object> raquetPos;
    Handle<Animator> raquetAnim;
    std::array<std::string, 3> hitSfxs;  // The player's hit, a bounce, the opponent's hit.
    Handle<ParticleSystem> playerHitVfx;
    Handle<ParticleSystem> oppHitVfx;

    bool showTutorial = false;
    bool tutorialStarted = false;
    bool inTutorial = false;
    bool tutorialFinished = false;

private:
    void ApplyZoneRules() override;
    void LaunchPlayerShot() override;
    void LaunchOpponentShot(bool isService) override;
    void PlaceForReturn(bool isService) override;
    void OnReset() override;
    void OnOpponentToServe() override;

    void MeetOpponent();
    void MeetPlayer();
    void Shoot(float extra, float aimX, float aimZ);

    float raquetAccuracy = 3;
    bool _canOpponentHit = true;
    bool _hasGroundHit = true;
    // The opponent never misses the first return after a serve.
    bool _opponentMustHit = true;
};

}  // namespace trellis::TableTennis
