#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/proxies.h"
#include "engine/physics/rigidbody.h"

namespace trellis::physics {

// A compound whose child n is `parts[n]`, with its origin at the centre of mass.
class BulletBody : public BodyProxy {
public:
    BulletBody(BodyBase& source, btDiscreteDynamicsWorld& world);
    ~BulletBody() override;

    void Rebuild() override;
    // Gives the solver's body this one's pose and mass.
    void Place();
    void BeforeSolve();
    void AfterSolve();

    btRigidBody& Native() { return native_; }
    bool IsBall() const;

private:
    void Leave();
    btTransform ChildTransform(const ColliderProxy& part) const;
    void MoveCenterOfMass();
    Vec3 Inertia() const;

    Rigidbody& rigidbody_;
    btDiscreteDynamicsWorld& world_;
    std::unique_ptr<btCompoundShape> compound_;
    btRigidBody native_;
    // The centre of mass about which the compound is laid out.
    Vec3 center_;
};

}  // namespace trellis::physics
