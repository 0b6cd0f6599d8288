/*
 * Turns the ball's position along the court into events of the rally. ApplyZoneRules moves the
 * camera, ends the rally past either end and directs the opponent's run and swing. The
 * controller's swings come in through PlayerHit or PlayerHitType2, which check zone and reach
 * before striking, and shots from both sides leave through Launch.
 */
#include "games/ball/tennis/tennis_ball.h"

#include "engine/audio/audio_source.h"

namespace trellis::Tennis {
namespace {

constexpr rally::RallyRules kRules{
    .opponentFailChancesForLevels = {0.5F, 0.45F, 0.4F, 0.37F, 0.33F, 0.26F, 0.22F, 0.15F, 0.12F, 0.1F},
    .returnZ = 139,
    .shadowY = -6.15F,
    .serviceWait = 0.3F,
    .correctHitWait = 0.3F,
    .unreturnedSeconds = 8,
};
constexpr rally::CourtRules kCourt{._camY = 18, .cameraLead = 70, .cameraRestZ = -10, .tutorialFreezeZ = 5};

// The zones along the court.
constexpr float kPlayerMissZ = -5;
constexpr float kAvatarZoneEnd = 18;
constexpr float kRacketZoneEnd = 20;
constexpr float kOpponentRunZ = 75;
constexpr float kOpponentSwingZ = 132;
constexpr float kOpponentMissZ = 170;

constexpr float kRacketReach = 10;
constexpr float kAvatarReach = 7;
// Tighter than kAvatarReach, so an avatar that counts as at the ball can also reach it.
constexpr float kHintReach = 5;
constexpr float kAvatarWindUp = 0.3F;
constexpr float kCameraSlack = 9.5F;

// Every shot is aimed at a point high over the net.
constexpr int kAimSpread = 25;
constexpr float kAimY = 25;
constexpr float kAimZ = 75;
constexpr int kWeakestForce = 650;
constexpr int kFullForce = 750;

}  // namespace

TennisBall::TennisBall() : CourtBall(kRules, kCourt) {}

void TennisBall::PlayerHit(float /*speed*/, Vec3 /*hitPos*/, bool /*isPlayer*/) {
    // Only the racket's sideways position counts, not the swing's speed: with the racket at x = 4,
    // a ball at 13 is met and one at 15 is missed.
    const float distance = std::abs(rocketPos->Position().x - CourtPosition().x);
    if (distance <= kRacketReach && IsStrikableWithin(kRacketZoneEnd)) StrikeByPlayer();
}

bool TennisBall::PlayerHitType2() {
    // Nothing is struck here, but a ball already behind z = 0 still returns true, so a late swing
    // is seen.
    if (isTutor || !IsStrikableWithin(kAvatarZoneEnd)) return CourtPosition().z < 0;
    if (AvatarDistance() <= kAvatarReach) StrikeByPlayer(kAvatarWindUp);
    return true;
}

bool TennisBall::IsStrikableWithin(float zoneEnd) const {
    return _canHit && CourtPosition().z >= 0 && CourtPosition().z < zoneEnd;
}

float TennisBall::AvatarDistance() const {
    return std::abs(playerPos->LocalPosition().x + kRacketOffset - CourtPosition().x);
}

bool TennisBall::IsAvatarAtBall() const {
    return AvatarDistance() <= kHintReach;
}

void TennisBall::ApplyZoneRules() {
    // The camera stays centred until the ball is more than 9.5 off the middle, then trails it: x =
    // 14 gives 4.5.
    MoveCamera(MoveTowards(CourtPosition().x, 0, kCameraSlack));
    if (CourtPosition().z > kOpponentMissZ) return OpponentMissed();
    if (CourtPosition().z < kPlayerMissZ) return ResetPos(false);
    if (CourtPosition().z > Opponent::kBaselineZ) {
        // Called even when the return will fail, so the opponent is seen to try; Hit ignores the
        // repeats.
        opponent->Hit();
        if (OpponentWillHit()) StrikeByOpponent(false);
    }
    DirectOpponent(CourtPosition().z);
    StepTutorial();
}

void TennisBall::DirectOpponent(float z) {
    if (z > kOpponentSwingZ) {
        if (OpponentWillHit()) opponent->Hit();
    } else if (z > kOpponentRunZ) {
        opponent->Run(false);
        Decide(showTutor);
    } else if (z < kOpponentRunZ) {
        opponent->Idle();
    }
}

void TennisBall::LaunchPlayerShot() {
    Launch(kFullForce, kRight);
}

void TennisBall::LaunchOpponentShot(bool /*isService*/) {
    // The spin axis is reversed because the ball flies the other way, which keeps the spin the
    // same relative to its flight.
    Launch(Random().Range(kWeakestForce, kFullForce), -kRight);
}

void TennisBall::Launch(int force, Vec3 spinAxis) {
    Shoot(static_cast<float>(force), {Random().Range(-kAimSpread, kAimSpread), kAimY, kAimZ}, spinAxis);
    hitSfx->Play();
}

}  // namespace trellis::Tennis
