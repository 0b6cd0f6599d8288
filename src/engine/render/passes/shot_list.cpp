/*
 * Turns a world into one shot per camera that still shows, in two stages. First the object tree is
 * walked once, filling shared lists of meshes, flat renderers and environments and uploading new
 * meshes; then each camera filters those lists by layer and view into its own shot. Shots hold
 * pointers into the lists, so collecting must end before composing starts, and the next gathering
 * invalidates them.
 */
#include "engine/render/passes/shot_list.h"

#include "engine/scene/world.h"

namespace trellis {

std::span<const Shot> ShotList::Gather(const World& world) {
    // Goes first because the map is keyed by address: a new mesh may get the address of a dead one
    // and would otherwise inherit its geometry.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.second.source.expired(); });
    environments_.clear();
    meshes_.clear();
    flats_.clear();
    shots_.clear();
    for (const Object* root : world.Roots()) Collect(*root);
    for (const Camera* camera : Camera::All(world)) {
        // This camera paints over the whole screen, so the shots gathered before it would not
        // show.
        if (camera->ClearsWholeScreen()) shots_.clear();
        shots_.push_back(Compose(*camera));
    }
    return shots_;
}

void ShotList::Collect(const Object& object) {
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            if (renderer->color.a > 0) CollectRenderer(*renderer);
        } else if (const auto* environment = dynamic_cast<const Environment*>(component.get())) {
            environments_.push_back(environment);
        }
    }
    for (const Object* child : object.Children()) Collect(*child);
}

void ShotList::CollectRenderer(const Renderer& renderer) {
    const auto* solid = dynamic_cast<const MeshRenderer*>(&renderer);
    if (!solid) return flats_.push_back(&dynamic_cast<const FlatRenderer&>(renderer));
    for (const MeshRenderer::Part& part : solid->Parts()) {
        const Bounds bounds = part.LocalBounds().Transformed(renderer.object.WorldMatrix());
        // A box that is empty or not finite cannot be culled or sorted by depth.
        if (bounds.IsEmpty() || !IsFinite(bounds.Size()) || !part.material) continue;
        const Material& material = *part.material;
        const UploadedMesh& mesh = Upload(part.mesh);
        // One see-through factor is enough to make the part an overlay, which also stops it
        // casting shadows. A material alpha of 1 with a renderer alpha of 0.5 gives 0.5, so it is
        // blended.
        const bool opaque = mesh.opaque && !material.additive && material.color.a * renderer.color.a >= 1 &&
                            textures_.IsOpaque(material.texture);
        meshes_.push_back({solid, &material, mesh.geometry.get(), bounds, opaque});
    }
}

const ShotList::UploadedMesh& ShotList::Upload(const MeshPtr& mesh) {
    UploadedMesh& entry = uploaded_[mesh.get()];
    // Vertices are sent once per living mesh; later changes to them would not reach the GL copy.
    if (entry.geometry) return entry;
    entry.source = mesh;
    entry.opaque =
        std::ranges::all_of(mesh->vertices, [](const Vertex& vertex) { return vertex.color.a > 0.999F; });
    const std::initializer_list<gl::Attribute> layout = {{3, offsetof(Vertex, position)},
                                                         {3, offsetof(Vertex, normal)},
                                                         {4, offsetof(Vertex, color)},
                                                         {2, offsetof(Vertex, uv)}};
    entry.geometry = std::make_unique<gl::Geometry>(sizeof(Vertex), layout, gl::Usage::Static);
    entry.geometry->Upload(std::as_bytes(std::span(mesh->vertices)), mesh->indices);
    return entry;
}

Atmosphere ShotList::AtmosphereOf(const Camera& camera) const {
    Atmosphere atmosphere;
    for (const Environment* environment : environments_) {
        // With several environments under one scene root the last one collected wins; with none
        // the defaults stay.
        if (&environment->object.SceneRoot() == &camera.object.SceneRoot()) atmosphere = *environment;
    }
    return atmosphere;
}

Shot ShotList::Compose(const Camera& camera) const {
    Shot shot{.camera = &camera, .view = camera.GetView(), .atmosphere = AtmosphereOf(camera)};
    for (const MeshDraw& mesh : meshes_) {
        if (!camera.SeesLayer(mesh.renderer->object.layer)) continue;
        // Comes before the view test, since a caster out of view can still throw its shadow into
        // it.
        if (mesh.opaque && mesh.renderer->castShadows) shot.casters.push_back(&mesh);
        if (!shot.view.Sees(mesh.bounds)) continue;
        shot.hasMeshes = true;
        if (mesh.opaque) {
            shot.opaque.push_back(&mesh);
        } else {
            shot.overlays.push_back(
                {mesh.renderer->sortingOrder, shot.view.DepthOf(mesh.bounds.Center()), &mesh});
        }
    }
    for (const FlatRenderer* flat : flats_) {
        if (!camera.SeesLayer(flat->object.layer)) continue;
        const Bounds bounds = flat->WorldBounds();
        if (!shot.view.Sees(bounds)) continue;
        shot.overlays.push_back({flat->sortingOrder, shot.view.DepthOf(bounds.Center()), nullptr, flat});
    }
    // Negated depth puts far before near: within order 0, depth 10 gives (0, -10) and precedes
    // depth 3 with (0, -3). Equal keys keep their order of collection, meshes before flat
    // renderers.
    std::ranges::stable_sort(shot.overlays, {},
                             [](const Overlay& o) { return std::pair(o.sortingOrder, -o.depth); });
    return shot;
}

}  // namespace trellis
