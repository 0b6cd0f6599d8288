#pragma once

#include <map>
#include <string>

#include "art/mesh_builder.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace trellis::art {

struct ModelOptions {
    Vec3 at{0};
    Vec3 turn{0};
    float scale = 1;
    Material material;
    /// Switch off for floors and for whatever is far away: it saves drawing the mesh twice.
    bool castsShadow = true;
    int sortingOrder = 0;
};

/// Puts the mesh on a new child of `parent`.
Object& AddModel(Object& parent, std::string name, MeshPtr mesh, const ModelOptions& options = {});
Object& AddModel(Object& parent, std::string name, const MeshBuilder& builder,
                 const ModelOptions& options = {});

/// Static scenery merged square by square, so that what is out of view is not drawn.
///
///     AddPine(chunks.At(spot), {.at = spot});
class Chunks {
public:
    explicit Chunks(float squareSize) : squareSize_(squareSize) {}

    MeshBuilder& At(Vec3 position);
    /// One child of `parent` with a model for each square.
    Object& AddTo(Object& parent, std::string name, const ModelOptions& options = {}) const;

private:
    float squareSize_;
    std::map<std::pair<int, int>, MeshBuilder> squares_;
};

/// How a blob shadow answers its caster's height.
struct BlobShadowFade {
    float height = 0;          ///< Above the ground, where the fade is complete; 0 is twenty radii.
    float growth = 0.4f;       ///< Of its size by then: soft light spreads it, and a negative one shrinks it.
    float lightening = 0.45f;  ///< Of its darkness by then.
};

/// A soft dark spot that keeps under `caster` on the level ground at world height `groundY`, and fades as
/// the caster rises. It shows where a ball is far better than the sun's shadow does. It hides and goes with
/// the caster; `parent` should be neither turned nor scaled.
Object& AddBlobShadow(Object& parent, Object& caster, float radius, float groundY = 0,
                      const BlobShadowFade& fade = {});

/// The same for a side view, in which the ground is a line at world height `groundY` seen edge on and the
/// camera looks along +z: a flat dark oval on that line, `depth` farther from the camera than the caster,
/// that widens and fades as the caster rises, and leans away from a sun high on the left.
Object& AddSideShadow(Object& parent, Object& caster, float radius, float groundY, float depth = 0);

}  // namespace trellis::art

namespace trellis::art {

/// Fades the models under its object out as they come near the main camera, between `whole` and `gone`
/// units from it, so that the near plane never cuts one open, as a car that overtakes the camera would be.
class FadeNearCamera : public Component {
public:
    FadeNearCamera(float gone, float whole) : gone_(gone), whole_(whole) {}

    void OnLateUpdate() override;

private:
    float gone_;
    float whole_;
    float shown_ = 1;
};

}  // namespace trellis::art
