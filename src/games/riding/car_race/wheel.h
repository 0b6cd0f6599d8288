#pragma once

#include <array>

#include "engine/render/material.h"
#include "games/riding/car_race/vehicle_controller.h"

namespace trellis {
class TrailRenderer;
}

namespace trellis::CarRace {

// The tyre colliders' objects, in the order of `Corner`.
inline constexpr std::array kTyreNames{"colLB", "colLF", "colRB", "colRF"};

// On a tyre collider: feels for the ground, moves the wheel's model, and lays its trails.
class wheel : public Component {
public:
    // Null unless the object is named as a tyre is.
    static wheel* On(const Object& object);

    void setTouchGround(bool touch);
    void hitPuddle(const Material& material) { createTrailRenderer(material); }
    // Begins a tyre trail in the material's colour, or prolongs the one that is being laid.
    void createTrailRenderer(const Material& material);
    void abandonCurrentTrail();
    void enterSpeedBoost(Object& fireTrailL, Object& fireTrailR);
    // `fireTrail` carries a TrailRenderer.
    void attachFireTrail(Object& fireTrail);

    void OnStart() override;
    void OnUpdate() override;

    Handle<vehicleController> vehicleObj;
    Handle<Object> wheelObj;
    Handle<Object> turnObj;
    bool frontTire = false;
    Corner corner = Corner::LB;
    float wheelHangDistance = 1;
    float tireTrailWidth = 0.5F;

    float radius = 0;
    float suspensionRange = 0;
    Vec3 WheelstartPos{0};
    Vec3 goalPos{0};
    bool touchGround = false;

    Handle<Object> trailObj;
    Handle<TrailRenderer> trail;
    bool hasTrail = false;
    float trailLife = 0;
    Handle<Object> fireTrailObj;
    bool hasFireTrail = false;
    bool shrinkFireTrail = false;

private:
    float GapToGround() const;
    void MoveModel(float gap);
    void HangBelowModel(Object& follower) const;
    void ShrinkFire();
};

}  // namespace trellis::CarRace
