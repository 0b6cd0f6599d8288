#include "games/ball/table_tennis/table_tennis_ball.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "platform/body/body_pose.h"

namespace trellis::TableTennis {
namespace {

constexpr rally::RallyRules kRules{
    .opponentFailChancesForLevels = {0.5F, 0.45F, 0.4F, 0.37F, 0.33F, 0.26F, 0.22F, 0.15F, 0.13F, 0.1F},
    .returnZ = TableTennisBall::kFarEndZ,
    .shadowY = 3.88F,
    .serviceWait = 2,
    .correctHitWait = 0.5F,
    .unreturnedSeconds = 4,
    .logsDraws = true,
};

enum Sfx { kPlayerSfx, kBounceSfx, kOpponentSfx };

constexpr float kPlayerMissZ = -5;
constexpr float kDecisionZ = 15;
constexpr float kOpponentMissZ = 55;
constexpr float kBounceY = 4.3F;
constexpr float kMarkerZ = 0.01F;

constexpr float kAccuracy = 3;
constexpr float kTutorialAccuracy = 1.25F;
// The farthest out that the hand-held racquet goes for a hand inside the picture, which it follows at
// 100.1 body units a court unit: a wider lesson ball could be struck only by a hand that the camera
// cannot see.
constexpr float kLessonReach = kBodySpaceSize.x / 2 / 100.1F;

// A shot draws an extra impulse; the harder it is, the lower it is aimed.
struct Shot {
    float mostExtra;
    float spread;
    float aimZ;
};
constexpr Shot kPlayerShot{1.99F, 8.1F, 30};
constexpr Shot kOpponentShot{1.3F, 7.1F, 5.5F};
constexpr float kLeastExtra = 0.1F;
constexpr float kImpulse = 5.1F;
constexpr float kAimY = 19;

}  // namespace

TableTennisBall::TableTennisBall() : RallyBall(kRules) {}

void TableTennisBall::Serve() {
    if (!_canHit) return;
    _hasGroundHit = false;
    raquetAnim->Play("hit");
    StrikeByPlayer();
}

void TableTennisBall::PlayerHit(bool isTutorial) {
    if (!_canHit) return;
    raquetAccuracy = isTutorial ? kTutorialAccuracy : kAccuracy;
    if (std::abs(raquetPos->Position().x - object.Position().x) >= raquetAccuracy) return;
    Serve();
    if (!std::exchange(showTutorial, false)) return;
    inTutorial = false;
    tutorialFinished = true;
}

void TableTennisBall::SetStartPos() {
    controller->pulsingPos->SetPosition({Vec2(object.Position()), kMarkerZ}).SetActive(true);
}

void TableTennisBall::StartTutorial() {
    if (!tutorialFinished) showTutorial = true;
}

void TableTennisBall::PlayHitSfx(int id) {
    object.Require<AudioSource>().PlayOneShot(hitSfxs.at(id));
}

void TableTennisBall::ApplyZoneRules() {
    const Vec3 at = CourtPosition();
    if (at.z > kOpponentMissZ) return OpponentMissed();
    if (at.z > kFarEndZ) MeetOpponent();
    if (at.z < kStrikeZ) MeetPlayer();
    if (at.z < kPlayerMissZ) return ResetPos();
    if (at.y < kBounceY && at.z < kFarEndZ && !std::exchange(_hasGroundHit, true)) PlayHitSfx(kBounceSfx);
    if (at.z > kDecisionZ) Decide(_opponentMustHit);
}

void TableTennisBall::MeetOpponent() {
    if (showTutorial) tutorialStarted = false;
    if (!std::exchange(_canOpponentHit, false)) return;
    if (OpponentWillMiss() && !_opponentMustHit) {
        OnOppFail.Raise(CourtPosition().x);
    } else {
        StrikeByOpponent(false);
    }
}

void TableTennisBall::MeetPlayer() {
    if (showTutorial && !std::exchange(tutorialStarted, true)) {
        inTutorial = true;
        Freeze();
        // The lesson's ball waits for the racquet however long it takes, so it must wait where a player
        // before the camera can bring the racquet: one that came in wider stops at the racquet's reach.
        const Vec3 at = CourtPosition();
        object.SetLocalPosition({Clamp(at.x, -kLessonReach, kLessonReach), at.y, at.z});
        SetStartPos();
    }
    PlayerHit(showTutorial);
    if (!_canHit || CourtPosition().z >= 0) return;
    _canHit = false;
    if (std::exchange(inTutorial, false)) SetStartPos();
}

void TableTennisBall::LaunchPlayerShot() {
    const float extra = Random().Range(kLeastExtra, kPlayerShot.mostExtra);
    const float aimX = Random().Range(-kPlayerShot.spread, kPlayerShot.spread);
    OnPlayerHit.Raise(aimX);
    Shoot(extra, aimX, kPlayerShot.aimZ);
    PlayHitSfx(kPlayerSfx);
    playerHitVfx->Play();
}

void TableTennisBall::PlaceForReturn(bool isService) {
    _isMoving = false;
    RallyBall::PlaceForReturn(isService);
}

void TableTennisBall::LaunchOpponentShot(bool isService) {
    OnOppHit.Raise(CourtPosition().x);
    const float extra = Random().Range(kLeastExtra, kOpponentShot.mostExtra);
    Shoot(extra, Random().Range(-kOpponentShot.spread, kOpponentShot.spread), kOpponentShot.aimZ);
    _canOpponentHit = true;
    _hasGroundHit = false;
    if (!isService) _opponentMustHit = false;
    PlayHitSfx(kOpponentSfx);
    oppHitVfx->Play();
}

void TableTennisBall::Shoot(float extra, float aimX, float aimZ) {
    _rg->AddForce((kImpulse + extra) * DirectionTo({aimX, kAimY - 2 * extra, aimZ}), ForceMode::Impulse);
}

void TableTennisBall::OnOpponentToServe() {
    _opponentMustHit = true;
    _canOpponentHit = false;
    OnOppSevice.Raise(CourtPosition().x);
    DoOpponentService();
}

void TableTennisBall::OnReset() {
    _opponentMustHit = _canOpponentHit = true;
    SetStartPos();
}

}  // namespace trellis::TableTennis
