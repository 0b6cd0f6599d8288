/*
 * Splits a box along z where a cutter stands, by adding two new boxes and destroying the old one.
 * The Cut component tries this on the first thing it hits and is then destroyed, whether or not a
 * split took place.
 */
#include "games/ball/ball_pack/cube_cut.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace trellis::BallPack {
namespace {

Object& AddPiece(Object& block, float fromZ, float toZ) {
    // Hung on the scene root, not on the block, which is destroyed after the cut.
    Object& piece = block.SceneRoot().AddChild("Piece", {Vec2(block.Position()), (fromZ + toZ) / 2});
    piece.SetLocalScale({Vec2(block.WorldScale()), toZ - fromZ}).Add<BoxCollider>();
    auto& renderer = piece.Add<MeshRenderer>();
    if (const auto* whole = block.Get<MeshRenderer>()) {
        for (const MeshRenderer::Part& part : whole->Parts()) renderer.AddPart(part.mesh, part.material);
    }
    return piece;
}

}  // namespace

bool CubeCut::Cut(Object& block, const Object& cutter) {
    const float cut = cutter.Position().z;
    const float middle = block.Position().z;
    const float half = block.WorldScale().z / 2;
    // A block at z 10 with a depth of 4 spans 8 to 12, so a cut at 11 leaves 11 to 12 and 8 to 11.
    // A cut exactly on a face is refused, as one piece would have no depth.
    if (std::abs(middle - cut) >= half) return false;
    Object& front = AddPiece(block, cut, middle + half);
    AddPiece(block, middle - half, cut);
    if (cutter.tag == "SecondCut") {
        front.tag = "ObstacleGround";
        // This piece is no longer drawn, but keeps its collider.
        front.Require<MeshRenderer>().SetEnabled(false);
    }
    block.Destroy();
    return true;
}

void Cut::OnCollisionEnter(const Collision& collision) {
    CubeCut::Cut(collision.other.object, object);
    object.Destroy();
}

}  // namespace trellis::BallPack
