/*
 * Puts meshes into the scene and keeps painted shadows and camera fades up to date. Both ways of
 * adding a model end in the same function, which sets transform, material and sorting. The shadow
 * functions build a mesh about one unit in radius and add a component that follows the caster in
 * late update, scaling and lightening it. Shadows and fades both write the renderer's alpha
 * outright, so only one of them can rule a given model.
 */
#include "art/model.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace trellis::art {
namespace {

class BlobShadow : public Component {
public:
    BlobShadow(Object& caster, float radius, float groundY, const BlobShadowFade& fade)
        : caster_(caster), radius_(radius), groundY_(groundY), fade_(fade) {
        if (fade_.height <= 0) fade_.height = kFadeRadii * radius;
    }

    void OnLateUpdate() override {
        if (!caster_) return object.Destroy();
        const Vec3 above = caster_->Position();
        // With radius 0.5 and the default fade the height is 10, so a caster 5 up has lift 0.5,
        // scale 0.5 * 1.2 = 0.6 and alpha 1 - 0.225 = 0.775.
        const float lift = InverseLerp(0, fade_.height, above.y - groundY_);
        object.SetPosition({above.x, groundY_ + kClearance * radius_, above.z})
            .SetLocalScale(radius_ * (1 + fade_.growth * lift));
        renderer_.color.a = 1 - fade_.lightening * lift;
        renderer_.SetEnabled(caster_->IsActiveInHierarchy() && above.y > groundY_ - radius_);
    }

private:
    static constexpr float kFadeRadii = 20;
    static constexpr float kClearance = 0.12f;

    Handle<Object> caster_;
    float radius_;
    float groundY_;
    BlobShadowFade fade_;
    MeshRenderer& renderer_ = object.Require<MeshRenderer>();
};

class SideShadow : public Component {
public:
    SideShadow(Object& caster, float radius, float groundY, float depth)
        : caster_(caster), radius_(radius), groundY_(groundY), depth_(depth) {}

    void OnLateUpdate() override {
        if (!caster_) return object.Destroy();
        const Vec3 above = caster_->Position();
        const float lift = InverseLerp(0, kFadeRadii * radius_, above.y - groundY_);
        // The shift grows with height: a caster 5 up has its shadow 0.6 towards +x.
        object.SetPosition({above.x + kLean * (above.y - groundY_), groundY_, above.z + depth_})
            .SetLocalScale({radius_ * (1 + 0.8f * lift), radius_ * kFlatness, 1});
        renderer_.color.a = 1 - 0.6f * lift;
        renderer_.SetEnabled(caster_->IsActiveInHierarchy() && above.y > groundY_ - radius_);
    }

private:
    static constexpr float kFadeRadii = 12;
    static constexpr float kFlatness = 0.22f;
    static constexpr float kLean = 0.12f;

    Handle<Object> caster_;
    float radius_;
    float groundY_;
    float depth_;
    MeshRenderer& renderer_ = object.Require<MeshRenderer>();
};

}  // namespace

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, const ModelOptions& options) {
    Object& model = parent.AddChild(std::move(name), options.at);
    model.SetLocalEuler(options.turn).SetLocalScale(options.scale);
    auto& renderer = model.Add<MeshRenderer>(std::move(mesh), SharedMaterial(options.material));
    // An unlit model casts no shadow whatever the option says, which covers the shadow meshes
    // built below.
    renderer.castShadows = options.castsShadow && !options.material.unlit;
    renderer.sortingOrder = options.sortingOrder;
    return model;
}

Object& AddModel(Object& parent, std::string name, const MeshBuilder& builder, const ModelOptions& options) {
    return AddModel(parent, std::move(name), builder.Build(), options);
}

MeshBuilder& Chunks::At(Vec3 position) {
    // Floor, not a plain cast, keeps squares even across zero: with size 10, x = -3 lands in
    // square -1, where a cast would merge it into square 0. Height plays no part.
    const Vec3 square = glm::floor(position / squareSize_);
    return squares_[{static_cast<int>(square.x), static_cast<int>(square.z)}];
}

Object& Chunks::AddTo(Object& parent, std::string name, const ModelOptions& options) const {
    Object& group = parent.AddChild(std::move(name));
    // The options apply to each square's model, not to the group, so the squares stay aligned with
    // one another.
    for (const auto& [square, builder] : squares_) AddModel(group, "Chunk", builder, options);
    return group;
}

Object& AddBlobShadow(Object& parent, Object& caster, float radius, float groundY,
                      const BlobShadowFade& fade) {
    MeshBuilder b;
    b.Sides(16).Lathe({}, {{1.2f, 0}, {0.75f, 0}, {0, 0}}, kInk);
    // The rim at 1.2 becomes clear while the ring at 0.75 and the centre stay at 0.45, so the edge
    // between the rings is soft.
    b.Recolor([](Vec3 at, Color color) { return color.WithAlpha(glm::length(at) > 1 ? 0 : 0.45f); });
    Object& shadow = AddModel(parent, "Shadow", b, {.material = {.unlit = true}, .sortingOrder = -1});
    // Run once by hand, so that the shadow is in place before its first regular update.
    shadow.Add<BlobShadow>(caster, radius, groundY, fade).OnLateUpdate();
    return shadow;
}

Object& AddSideShadow(Object& parent, Object& caster, float radius, float groundY, float depth) {
    MeshBuilder b;
    b.Sides(20).Glow({}, Vec2(1), kInk.WithAlpha(0.65f), kInk.WithAlpha(0));
    Object& shadow = AddModel(parent, "Shadow", b, {.material = {.unlit = true, .haze = false}});
    shadow.Add<SideShadow>(caster, radius, groundY, depth).OnLateUpdate();
    return shadow;
}

void FadeNearCamera::OnLateUpdate() {
    const Camera* camera = Camera::Main(object.GetWorld());
    if (!camera) return;
    const float shown =
        InverseLerp(gone_, whole_, glm::distance(camera->object.Position(), object.Position()));
    const float was = std::exchange(shown_, shown);
    if (was == shown) return;
    object.ForEachInTree([shown, was](const Object& part) {
        if (MeshRenderer* renderer = part.Get<MeshRenderer>()) {
            renderer->color.a = shown;
            // Enabling is touched only on reaching or leaving 0, so a part that something else has
            // hidden stays hidden during the rest of the fade.
            if (shown == 0 || was == 0) renderer->SetEnabled(shown > 0);
        }
    });
}

}  // namespace trellis::art
