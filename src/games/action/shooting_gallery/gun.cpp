/*
 * Fires without a trigger: a coroutine keeps trying, and a shot happens when the active hand lies
 * over a collider that belongs to a sprite which may break now. Shoot tells the target, fractures
 * the sprite and, through OnEndSplit, pushes the pieces apart. The fired and reloading events let
 * listeners follow the load counted in bulletC.
 */
#include "games/action/shooting_gallery/gun.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"
#include "games/action/shooting_gallery/targets.h"
#include "tracking/aiming.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Shooter {
namespace {

constexpr float kAttemptSeconds = 0.5F;
constexpr float kRecoilSeconds = 0.5F;
constexpr int kPieces = 5;
constexpr float kIrregularity = 0.5F;
constexpr int kLeastForce = 150;
constexpr int kMostForce = 250;

}  // namespace

void Gun::OnStart() {
    hand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
    lHand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftWrist];
    activeHand = isR ? hand : lHand;
    canShoot = true;
    Run(KeepShooting());
}

void Gun::OnUpdate() {
    TrailHand(object, *activeHand, Time().Delta());
}

Sequence Gun::KeepShooting() {
    while (true) {
        co_await Seconds(kAttemptSeconds);
        // A miss costs no bullet and no recoil. After a hit the next attempt comes 0.5 + 0.5 = 1 s
        // later, and after the fifth 0.5 + 2 + 0.5 = 3 s later.
        if (!canShoot || !Shoot()) continue;
        co_await Seconds(kRecoilSeconds);
        if (++bulletC < kShotsPerLoad) continue;
        bulletC = 0;
        reloadSfx->Play();
        reloading.Raise();
        co_await Seconds(kReloadSeconds);
    }
}

bool Gun::Shoot() {
    const Vec2 aim = activeHand->Position();
    const Collider2D* collider = GetWorld().Use<Physics2D>().OverlapPoint(aim);
    auto* sprite = collider ? collider->object.GetInParents<BreakableSprite>() : nullptr;
    if (!sprite || sprite->unbreakable) return false;

    Instantiate(MuzzlePrefab, object.Position());
    Instantiate(BulletPrefab, activeHand->Position());
    explosionPosition = aim;
    // Comes before the fracture, so the target's gravity and collider settings are already changed
    // when the sprite is split.
    if (auto* target = sprite->object.Get<Target>()) target->OnShot();
    // Connected just around the fracture, and after explosionPosition is set, which OnEndSplit
    // reads.
    sprite->endSplit.Connect(*this, [this](const BreakableSprite::Pieces& pieces) { OnEndSplit(pieces); });
    FractureQuad(*sprite, kPieces, kIrregularity);
    sprite->endSplit.Disconnect(*this);
    fired.Raise();
    return true;
}

void Gun::OnEndSplit(const BreakableSprite::Pieces& pieces) {
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        auto* body = (*piece)->object.Get<Rigidbody2D>();
        if (!body) continue;
        // In the body's own space, so the difference below points from the hit to the piece: 0.4
        // away with a force of 200 gives an impulse of 80, and a farther piece is pushed harder.
        const Vec2 hit = body->object.InverseTransformPoint({explosionPosition, 0});
        Force = static_cast<float>(Random().Range(kLeastForce, kMostForce));
        body->AddRelativeForce(((*piece)->Centre() - hit) * Force, ForceMode::Impulse);
    }
}

}  // namespace trellis::Shooter
