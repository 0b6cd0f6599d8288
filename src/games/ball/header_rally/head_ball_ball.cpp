/*
 * Gives the shared court ball the rules of a header rally: who may strike, where a miss is called
 * and how each shot is aimed. ApplyZoneRules reads the ball's place on the court, where z grows
 * towards the opponent, and calls the miss, the opponent's jump or the opponent's header. Both
 * sides' shots go through Launch and differ only in force and spin.
 */
#include "games/ball/header_rally/head_ball_ball.h"

#include "engine/audio/audio_source.h"

namespace trellis::HeadBall {
namespace {

constexpr rally::RallyRules kRules{
    .opponentFailChancesForLevels = {0.6F, 0.55F, 0.5F, 0.4F, 0.33F, 0.26F, 0.22F, 0.15F, 0.12F, 0.1F},
    .returnZ = 55,
    .shadowY = -6.2F,
    .serviceWait = 0.2F,
    .correctHitWait = 0.3F,
    .unreturnedSeconds = 8,
};
constexpr rally::CourtRules kCourt{
    ._camY = 16, .cameraLead = 40, .cameraRestZ = -5.3F, .tutorialFreezeZ = 14};

// The zones along the court, and the heights below which the opponent jumps and heads.
constexpr float kPlayerMissZ = 5;
constexpr float kOpponentRunZ = 35;
constexpr float kOpponentMissZ = 65;
constexpr float kOpponentJumpY = 9;
constexpr float kOpponentHeadY = 6;

constexpr float kReach = 5;
constexpr float kHintReach = 4;
constexpr float kTutorialY = 7;

// Every header is aimed at a point high over the net, and is harder the farther it goes across.
constexpr float kAimSpread = 10.1F;
constexpr float kAimY = 30;
constexpr float kAimZ = 35;
constexpr float kForce = 385;
constexpr float kPlayerForceAcross = 3.3F;
constexpr float kOpponentForceAcross = 3.4F;

}  // namespace

HeadBallBall::HeadBallBall() : CourtBall(kRules, kCourt) {}

void HeadBallBall::PlayerHit(bool /*test*/) {
    const float z = CourtPosition().z;
    // The zone is open at both ends, 10 to 18, while the reach includes its limit. With the avatar
    // at x = -1, a ball at x = 4 is just in reach; IsAvatarAtBall is stricter and wants less than
    // 4 between them.
    if (_canHit && z > kZoneStart && z < kZoneEnd && AvatarDistance() <= kReach) StrikeByPlayer();
}

float HeadBallBall::AvatarDistance() const {
    return std::abs(playerPos->Position().x - CourtPosition().x);
}

bool HeadBallBall::IsAvatarAtBall() const {
    return AvatarDistance() < kHintReach;
}

void HeadBallBall::ApplyZoneRules() {
    const Vec3 at = CourtPosition();
    MoveCamera(0);
    // Both misses return first, so no run, jump or header is started for a ball that has left
    // play.
    if (at.z > kOpponentMissZ) return OpponentMissed();
    if (at.z < kPlayerMissZ) return ResetPos(false);
    if (at.z > kRules.returnZ) {
        // The flag is used up only once the ball is below 9, because the height is tested first.
        // That gives one jump for each player shot; LaunchPlayerShot sets it again.
        if (at.y < kOpponentJumpY && std::exchange(_opponentCanJump, false)) opponent->Jump();
        if (at.y < kOpponentHeadY && OpponentWillHit()) StrikeByOpponent(false);
    }
    if (at.z > kOpponentRunZ) {
        opponent->Run(false);
        Decide(showTutor);
    } else {
        opponent->Idle();
    }
    StepTutorial();
}

void HeadBallBall::LaunchPlayerShot() {
    _opponentCanJump = true;
    Launch(kPlayerForceAcross, Vec3(0));
}

void HeadBallBall::LaunchOpponentShot(bool /*isService*/) {
    Launch(kOpponentForceAcross, -kRight);
}

void HeadBallBall::Launch(float forcePerUnitAcross, Vec3 spinAxis) {
    const float aimX = Random().Range(-kAimSpread, kAimSpread);
    // The farther the ball has to go across, the harder it is hit. From x = 5 to an aim at x = -5
    // the player's force is 385 + 3.3 * 10 = 418, and the opponent's is 419.
    Shoot(kForce + forcePerUnitAcross * std::abs(CourtPosition().x - aimX), {aimX, kAimY, kAimZ}, spinAxis);
    hitSfx->Play();
}

void HeadBallBall::PlaceForReturn(bool isService) {
    // On a service the ball stays where it is; only a return uses the base class's placing.
    if (!isService) CourtBall::PlaceForReturn(isService);
}

void HeadBallBall::OnOpponentToServe() {
    LogInfo("SetForOppService");
    CourtBall::OnOpponentToServe();
}

void HeadBallBall::OnTutorialFreeze() {
    // Only the height changes: the ball is held at y = 7 above the spot it had reached.
    object.SetLocalPosition({CourtPosition().x, kTutorialY, CourtPosition().z});
}

}  // namespace trellis::HeadBall
