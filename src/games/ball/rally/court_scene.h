#pragma once

#include "art/figure/figure.h"
#include "art/mesh_builder.h"
#include "art/sounds.h"
#include "engine/physics/material.h"
#include "games/ball/rally/court_ball.h"

// The pieces that the scenes of the rally games share. `court` is the object whose space is court space.
namespace trellis::rally {

struct CameraView {
    Vec3 at;  // Where the camera is while the ball waits at the player's end.
    float pitch;
    float fieldOfView;
};

// A camera that glides after the returned rig, which is the ball's `camTransform`. It goes only part of the
// rig's way down the court, so that the player's figure stays in sight.
Object& BuildCourtCamera(Object& court, Vec3 rigAtRest, const CameraView& view);

// A figure, on a child of `stand`, that turns towards where `stand` is going while its "run" flag is set and
// it goes faster than `travelSpeed`.
art::Figure& BuildAthlete(Object& stand, const art::FigureOptions& options, float travelSpeed);

struct HeldRacket {
    Vec3 at;  // Of the hand, for a player in the middle of the picture.
    float length;
    float travel;      // Court units for each body-point unit that the shoulders go sideways.
    bool fist = true;  // Without one, a figure's hand holds it.
    // How far sideways the hand may go, in court units, where walls stand in the way of whoever holds it.
    float leftmost = -1e6F;
    float rightmost = 1e6F;
};

// A big racket in a hand, carried sideways with the player, to be turned by RacketAngle. Its first child is
// its hitting point.
Object& BuildHeldRacket(Object& court, const HeldRacket& racket);

struct BallBody {
    float radius;
    float mass;
    float drag;
    PhysicsMaterial material;
    Color trail;
    float doubleSizeZ = 100;  // The model grows with the distance, to stay easy to follow.
    float shadowDrop = 0.2F;  // From where the rules keep the shadow down to just above the ground.
    const char* bounceSound = art::sound::kBounce;
};

// Gives `ball` its model, body, collider and trail, and sounds and dust where it bounces. Returns its shadow.
Object& BuildBallBody(Object& ball, const BallBody& body, const art::MeshBuilder& model);

// The ground that the ball bounces on, with its top at kGroundY. The ball's own material holds.
void BuildGroundCollider(Object& court);

// The ring that marks a waiting ball at this court z: the controller's `pulsingPos`.
Object& BuildBallMarker(Object& court, float z);

// Makes the crowd and the two figures answer hits, points and the end. A hit bursts at `hitSize`, if above 0.
void AddReactions(RallyBall& ball, art::Figure* player, art::Figure& opponent, float hitSize);

}  // namespace trellis::rally
