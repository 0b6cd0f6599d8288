/*
 * Sounds start only while one switch is on, and sky, fog and ground are recoloured together at
 * random.
 */
#include "games/ball/ball_pack/presentation.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace trellis::BallPack {

void AudioManager::Play(AudioSource& source) const {
    if (soundIsOn) source.Play();
}

void ColorController::OnStart() {
    // In the first frame Now is no later than Delta, so a scene started then keeps the colours it
    // was built with.
    const bool firstScene = Time().Now() <= Time().Delta();
    if (!firstScene) RandomColor();
}

Color ColorController::Draw(float least, float most) {
    return {Random().Range(least, most), Random().Range(least, most), Random().Range(least, most), 1};
}

void ColorController::RandomColor() {
    skyColor = Draw(0.478F, 0.811F);
    groundColor = Draw(0, 0.89F);
    cam->Require<Camera>().backgroundColor = skyColor;
    for (const Object* fog : GetWorld().FindAllWithTag("Fog")) {
        Color& color = fog->Require<MeshRenderer>().GetMaterial().color;
        // Fog takes the sky's colour but keeps its own alpha, so it stays as thin or thick as it
        // was.
        color = skyColor.WithAlpha(color.a);
    }
    for (const Object* ground : GetWorld().FindAllWithTag("Ground"))
        ground->Require<MeshRenderer>().GetMaterial().color = groundColor;
}

}  // namespace trellis::BallPack
