#pragma once

#include "engine/breakable/breakable_sprite.h"

namespace trellis::Shooter {

// The breakable part of a target. It counts once.
class Target : public Component {
public:
    void OnShot();

    bool isFlying = false;  // It has no carrier, and its pieces do not fall.
    bool isShot = false;
};

// Carries a target to and fro, and turns it between its breakable front and its back. Times are in seconds.
class GalleryTarget : public Component {
public:
    static constexpr float kSinkDepth = 6;

    void OnCreate() override { DrawCooldown(); }
    void OnStart() override;
    void OnUpdate() override;
    // Stops, and sinks a little later.
    void OnShot();

    bool FrontShowing = true;
    float FlipSpeed = 10;
    float FrontTimeMin = 1;
    float FrontTimeMax = 2;
    float BackTimeMin = 1;
    float BackTimeMax = 10;
    Vec3 StartPosition{0};
    Vec3 EndPosition{0};
    float MoveProgress = 0;
    float MoveSpeed = 0;
    Handle<BreakableSprite> Destructible;

    float cooldown = 0;
    float angle = 0;
    bool isShot = false;

private:
    void DrawCooldown();
    void Turn(float seconds);
    void Travel(float seconds);
};

}  // namespace trellis::Shooter
