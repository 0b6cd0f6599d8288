/*
 * Holds the road's changing colours, the following camera and the shattering of the balls. Colours
 * fade through shared materials, so no object has to be told of a change.
 */
#include "games/ball/ball_road/presentation.h"

#include "art/mesh_builder.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace trellis::BallRoad {

void ColorManager::OnStart() {
    DrawIndex();
    CallChangeColor();
}

void ColorManager::DrawIndex() {
    colorIndex = Random().Range(0, static_cast<int>(colorSets.size()) - 1);
}

void ColorManager::CallChangeColor() {
    const ColorList& set = colorSets.at(colorIndex);
    // A fade still running would write to the same materials. The new one starts from whatever
    // colour they have reached.
    StopAllSequences();
    Run(Fade(ground1Mat, set.Ground1));
    Run(Fade(ground2Mat, set.Ground2));
    Run(Fade(obstacleMat, set.Obstacle));
    Run(Fade(playerMainMat, set.PlayerMain));
    Run(Fade(playerSubMat, set.PlayerSub));
    Run(Fade(backgroundMainMat, set.backgroundMain));
    Run(Fade(backgroundSubMat, set.backgroundSub));
    DrawIndex();
}

Sequence ColorManager::Fade(MaterialPtr material, Color end) {
    const Color start = material->color;
    // Lasts one second: frames of 0.25 give t 0.25, 0.5, 0.75 and 1. Alpha is forced to 1, so a
    // set's own alpha has no effect.
    for (float t = 0; t < 1;) {
        t += Time().Delta();
        material->color = Lerp(start, end, t).WithAlpha(1);
        co_await NextFrame();
    }
}

void CameraManager::OnUpdate() {
    const Vec3 target{posX, yOffset, playerObj->Position().z - zOffset};
    if (target.z <= object.Position().z) return;
    // `velocity_` carries the motion over from one frame to the next; resetting it would make the
    // camera jerk.
    object.SetPosition(SmoothDamp(object.Position(), target, velocity_, smoothTime, Time().Delta()));
}

void Explosion::Explode() {
    object.SetActive(false);
    // The pieces have to exist before the search below, which is how they get their push.
    CreatePieces();
    const Vec3 center = object.Position();
    for (const Collider* collider : GetWorld().Use<Physics>().OverlapSphere(center, explosionRadius)) {
        Rigidbody* body = collider->AttachedRigidbody();
        if (!body) continue;
        body->AddExplosionForce({.force = explosionForce,
                                 .center = center,
                                 .radius = explosionRadius,
                                 .upward = explosionUpward});
    }
}

void Explosion::CreatePieces() {
    const bool cube = explosionElement == ExplosionType::CUBE;
    art::MeshBuilder b;
    const MeshPtr mesh =
        (cube ? b.Box({}, Vec3(1), art::kWhite) : b.Sides(6).Sphere({}, 0.5F, art::kWhite)).Build();
    // Captures locals by reference, so it must not be kept beyond this call.
    const Template build = [&](Object& piece) {
        piece.name = "Piece";
        piece.SetLocalScale(elementSize).Add<MeshRenderer>(mesh, material);
        piece.Add<Rigidbody>().mass = elementSize;
        if (cube) {
            piece.Add<BoxCollider>();
        } else {
            piece.Add<SphereCollider>();
        }
    };
    const int n = elementsInRow;
    const Vec3 corner = object.Position() - elementSize * static_cast<float>(n) / 2;
    // Splits i into three coordinates: with 5 in a row, 37 becomes (1, 2, 2). The count grows with
    // the cube, so 5 make 125 bodies and 10 would make 1000.
    for (int i = 0; i < n * n * n; ++i)
        Instantiate(build, corner + elementSize * Vec3(i / (n * n), i / n % n, i % n));
}

}  // namespace trellis::BallRoad
