#pragma once

#include <deque>

#include "art/curves.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "games/riding/bicycle/levels.h"

namespace trellis::Bicycle {

inline constexpr int kGroundLayer = 8;

// A closed, fenced road with hump-backed bridges. Distances are metres along its middle from the start, and
// go on from lap to lap. Points are in the space of its object, which may be moved but not turned.
class Course : public Component, public ContactListener {
public:
    static constexpr float kRoadWidth = 7.6F;
    static constexpr float kFenceOffset = 4.9F;
    static constexpr float kBridgeLength = 24;

    // Gives its object the road's and the fences' colliders.
    explicit Course(const CourseShape& courseShape);

    float Length() const { return line_.Length(); }
    // On the road's surface, `offset` to the right of its middle.
    Vec3 PointAt(float distance, float offset = 0) const;
    float YawAt(float distance) const;
    // Points about `spacing` apart, with both ends.
    art::Path Between(float from, float to, float spacing, float offset = 0) const;
    // Where a world point is along the road, on the lap that is nearest to the distance `near`.
    float DistanceOf(Vec3 point, float near = 0) const;
    // The distance of a bridge's crown.
    float BridgeAt(int index) const;

    // The bike cannot back away, so a fence that it runs into turns it down the road.
    void OnCollisionStay(const Collision& collision) override;

    const CourseShape shape;

private:
    float HeightAt(float distance) const;

    art::Spline line_;
};

// Lays runs of stars ahead of the bike, lap after lap, and clears away those that it has missed.
class StarTrail : public Component {
public:
    void OnUpdate() override;

    // The world point of the line that the stars lie on, on the road's surface.
    Vec3 LineAt(float distance) const;
    float BikeDistance() const { return bikeDistance_; }
    // Null while there is none ahead.
    Object* NextStar() const;

    Handle<Course> course;
    Handle<Object> bike;
    Template starPrefab;

private:
    struct Laid {
        Handle<Object> star;
        float distance;
    };

    std::deque<Laid> stars_;
    int laidCount_ = 0;
    float bikeDistance_ = 0;
};

}  // namespace trellis::Bicycle
