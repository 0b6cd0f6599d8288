/*
 * Breaks a sprite into pieces and checks that together they still make up the whole. The sprite's
 * picture is opaque in one quarter only, and its outline is worked out from those pixels. The
 * fixture catches the pieces from the signal sent at the end of a split, and the tests then look
 * at their areas, texture coordinates, colliders and lifetime.
 */
#include "engine/breakable/breakable_sprite.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/painter.h"
#include "support/world_test.h"

namespace trellis {
namespace {

class BreakableTest : public WorldTest {
protected:
    // One unit square, of which the top left quarter shows.
    static Sprite Corner() {
        // All zero and thus transparent at first. A row takes 400 bytes, and 200 of them, 50 white
        // opaque pixels, are filled in each of the first 50 rows.
        std::vector<std::uint8_t> pixels(100 * 100 * 4);
        for (int y = 0; y < 50; ++y) std::fill_n(pixels.begin() + 400 * y, 200, 255);
        return Texture::FromPixels(100, 100, pixels);
    }

    BreakableSprite& AddBreakable() {
        auto& sprite =
            root.AddChild("Plate", {3, 0, 0}).Add<BreakableSprite>(Corner(), OpaqueOutline(Corner()));
        // Each split overwrites `pieces`, so it holds the latest one, or nothing if no split has
        // happened.
        sprite.endSplit.Connect(sprite, [this](const auto& split) { pieces = split; });
        return sprite;
    }

    BreakableSprite::Pieces pieces;
};

TEST_F(BreakableTest, TheOutlineHugsThePixelsThatShow) {
    const convex::Polygon outline = OpaqueOutline(Corner());
    // A quarter of the square is 0.25; the outline may be slightly larger. Rows count downwards
    // but y points up, so the top left has its centre at (-0.25, 0.25).
    EXPECT_NEAR(convex::Area(outline), 0.26F, 0.01F);
    EXPECT_LT(glm::distance(convex::Centroid(outline), Vec2(-0.25F, 0.25F)), 0.02F);
}

TEST_F(BreakableTest, PiecesShareOutTheAreaAndKeepTheirPartOfThePicture) {
    for (const float irregularity : {0.F, 0.5F, 1.F}) {
        BreakableSprite& whole = AddBreakable();
        FractureQuad(whole, 5, irregularity);
        ASSERT_EQ(pieces.size(), 5U);
        float area = 0;
        Painter painter;
        painter.Begin({}, 100);
        for (const BreakableSprite* piece : pieces) {
            EXPECT_GT(convex::Area(piece->outline), 0.005F);
            area += convex::Area(piece->outline);
            painter.Add(*piece);
        }
        EXPECT_NEAR(area, convex::Area(whole.outline), 1e-4F);
        // Five pieces with at least three corners each.
        EXPECT_GE(painter.Vertices().size(), 15U);
        // The plate is one unit wide around x = 3, so its left edge is at 2.5 and its top at 0.5.
        // A corner there has the texture coordinate (0, 0), and each piece must still show what
        // the whole showed in that place.
        for (const PaintVertex& vertex : painter.Vertices())
            EXPECT_LT(glm::distance(vertex.uv, Vec2(vertex.position.x - 2.5F, 0.5F - vertex.position.y)),
                      1e-4F);
    }
}

TEST_F(BreakableTest, PiecesInheritTheColliderAndTheDoomAndAnUnbreakableSpriteStaysWhole) {
    // A handle turns false once its sprite is destroyed, which a reference could not tell.
    const Handle<BreakableSprite> whole = AddBreakable();
    whole->object.Add<PolygonColliderGenerator>();
    whole->object.Add<SelfDestroy>(1.F);
    Frames(1);
    whole->unbreakable = true;
    FractureQuad(*whole, 2, 0);
    EXPECT_TRUE(pieces.empty());

    whole->unbreakable = false;
    FractureQuad(*whole, 2, 0);
    Frames(1);
    EXPECT_FALSE(whole);
    // Centre() is relative to the plate, hence the added (3, 0).
    const Collider2D* under = world.Use<Physics2D>().OverlapPoint(Vec2(3, 0) + pieces.at(1)->Centre());
    EXPECT_EQ(under, pieces[1]->object.Get<Collider2D>());
    EXPECT_NE(under, nullptr);
    // The whole is long gone, so the pieces can only vanish by the one-second doom they took over
    // from it.
    Pass(1.1F);
    EXPECT_EQ(world.FindOfType<BreakableSprite>(), nullptr);
}

}  // namespace
}  // namespace trellis
