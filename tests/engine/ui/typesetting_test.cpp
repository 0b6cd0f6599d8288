/*
 * Checks how text becomes placed glyphs, how a glyph outline becomes a distance field, and how
 * UTF-8 survives broken bytes. Shaping goes through FontLibrary::Shape, which reports a font, a
 * source character and an advance for each glyph. Typeset goes further, to positions, extent, line
 * count and final size. Most expectations compare two results with each other instead of naming
 * glyph numbers, so they hold for whatever indices the fonts use. The distance field and UTF-8
 * tests need no world and stand outside the fixture.
 */
#include "engine/ui/typesetting.h"

#include <map>
#include <set>

#include "engine/ui/utf8.h"
#include "support/world_test.h"

namespace trellis {
namespace {

class TypesettingTest : public WorldTest {
protected:
    // Leaves size, box and alignment at their defaults, because the callers compare only which
    // glyphs come out and in which order.
    std::vector<uint32_t> GlyphsOf(const std::string& text) {
        std::vector<uint32_t> indices;
        for (const PlacedGlyph& glyph : Typeset(fonts, {.text = text}).glyphs) indices.push_back(glyph.index);
        return indices;
    }

    // Bound when the fixture is built; the base class that provides the world is complete by then.
    FontLibrary& fonts = world.Use<FontLibrary>();
};

// The characters count from 0 in reading order: two Persian letters, a space, 1 and 2 at 3 and 4,
// a space, two letters, a space, then G and o at 9 and 10. Glyphs come from left to right as
// drawn, so the last word leads, while "Go" and "12" each keep their own inner order.
TEST_F(TypesettingTest, PersianRunsFromTheRightAroundDigitsAndLatin) {
    std::vector<int> order;
    for (const ShapedGlyph& glyph : fonts.Shape(U"سه 12 تو Go", Font::Latin, true)) {
        order.push_back(glyph.character);
        EXPECT_NE(glyph.index, 0u);
        // Blanks and digits are expected from the Latin font here, even between Persian words.
        const bool persianLetter = glyph.character < 2 || glyph.character == 6 || glyph.character == 7;
        EXPECT_EQ(glyph.font, persianLetter ? Font::Persian : Font::Latin);
    }
    EXPECT_THAT(order, testing::ElementsAre(9, 10, 8, 7, 6, 5, 3, 4, 2, 1, 0));
}

TEST_F(TypesettingTest, ALetterThatNoFontHasIsLeftOutAndIsolatesAreInvisible) {
    const std::vector<ShapedGlyph> plain = fonts.Shape(U"ab", Font::Latin, false);
    const std::vector<ShapedGlyph> odd = fonts.Shape(U"\u2068a\U0001F600b\u2069", Font::Latin, false);
    std::vector<uint32_t> drawn;
    float width = 0;
    for (const ShapedGlyph& glyph : odd) {
        EXPECT_NE(glyph.index, 0u) << glyph.character;
        // An isolate may still yield a glyph, but one without advance. The emoji must yield none
        // at all, since index 0 would draw the missing-glyph box.
        if (glyph.advance > 0) drawn.push_back(glyph.index);
        width += glyph.advance;
    }
    EXPECT_THAT(drawn, testing::ElementsAre(plain.at(0).index, plain.at(1).index));
    EXPECT_FLOAT_EQ(width, plain.at(0).advance + plain.at(1).advance);
}

TEST_F(TypesettingTest, PersianLettersJoinUnlessAHalfSpacePartsThem) {
    const uint32_t alone = GlyphsOf("ه").at(0);
    const std::vector<uint32_t> joined = GlyphsOf("ههه");
    // Alone, at the start, in the middle and at the end the letter has four shapes, so four
    // different indices prove that joining took place.
    EXPECT_EQ(std::set<uint32_t>({alone, joined.at(0), joined.at(1), joined.at(2)}).size(), 4u);

    const std::vector<uint32_t> parted = GlyphsOf("ه\u200Cه");
    // Only the ends are compared, because the half space may leave a glyph of its own between
    // them.
    EXPECT_EQ(parted.front(), alone);
    EXPECT_EQ(parted.back(), alone);
}

TEST_F(TypesettingTest, NumbersInPersianTakePersianDigitsButNamesKeepTheirs) {
    EXPECT_EQ(GlyphsOf("مرحله 12"), GlyphsOf("مرحله ۱۲"));
    // Digits directly behind Latin letters belong to the name, so typing Persian ones there must
    // give other glyphs.
    EXPECT_NE(GlyphsOf("نام ali12"), GlyphsOf("نام ali۱۲"));
    // Persian digits alone run left to right, so a sign stays in front of them.
    const TextLayout plus = Typeset(fonts, {.text = "+۱۲"});
    EXPECT_EQ(plus.glyphs.at(0).index, GlyphsOf("+").at(0));
    EXPECT_LT(plus.glyphs.at(0).position.x, plus.glyphs.at(1).position.x);
}

TEST_F(TypesettingTest, AnOutlineWidensTheBlanksBetweenWordsInEitherDirection) {
    for (const std::string text : {"ab cd", "سه تو"}) {
        SCOPED_TRACE(text);
        const TextLayout plain = Typeset(fonts, {.text = text, .size = 100, .alignment = Alignment::Left});
        const TextLayout outlined =
            Typeset(fonts, {.text = text, .size = 100, .alignment = Alignment::Left, .margin = 0.1f});
        // The lambda below uses one index for both layouts, so their glyph counts must agree
        // first.
        ASSERT_EQ(plain.glyphs.size(), outlined.glyphs.size());
        // The outlined text starts one margin further in, and the word beyond the blank two margins more.
        const auto shift = [&](std::size_t i) {
            return outlined.glyphs[i].position.x - plain.glyphs[i].position.x;
        };
        EXPECT_NEAR(shift(0), 10, 0.01f);
        // One margin is 0.1 of the size 100, so 10. The last glyph moves by 10 at the start and 20
        // at the blank, and the extent grows by a further 10 at the far end: 40.
        EXPECT_NEAR(shift(plain.glyphs.size() - 1), 30, 0.01f);
        EXPECT_NEAR(outlined.extent.x - plain.extent.x, 40, 0.01f);
    }
}

TEST_F(TypesettingTest, ATextWrapsAndThenShrinksIntoItsBox) {
    for (const char* text :
         {"Swing your right hand to return the ball", "دست راست را بچرخان تا توپ را برگردانی"}) {
        const auto layOut = [&](Vec2 box, bool wrap) {
            const TextLayout layout = Typeset(fonts, {.text = text, .size = 40, .box = box, .wrap = wrap});
            const Vec2 half = box / 2.0f;
            for (const PlacedGlyph& glyph : layout.glyphs) {
                // Positions count from the middle of the box, so half its size bounds them on
                // either side.
                EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(glyph.position), half))) << text;
            }
            return std::pair(layout.lineCount, layout.size);
        };
        using testing::Gt, testing::Lt, testing::Pair;
        // The four cases in turn: room for one line; wrapping at full size; too low for that, so
        // two lines of smaller letters; and no wrapping, where shrinking alone has to make one
        // line fit.
        EXPECT_THAT(layOut({2000, 100}, true), Pair(1, 40));
        EXPECT_THAT(layOut({300, 400}, true), Pair(Gt(2), 40));
        EXPECT_THAT(layOut({300, 80}, true), Pair(2, Lt(40)));
        EXPECT_THAT(layOut({300, 400}, false), Pair(1, Lt(20)));
    }
}

// A box just too narrow for the last word would leave it alone on a line; the lines are evened out instead.
TEST_F(TypesettingTest, AWrappedTextLeavesNoWordAloneOnItsLastLine) {
    for (const char* text :
         {"Catch the falling stars and keep off the mines now",
          "ستاره‌ها را بگیر و از مین‌های قرمز دور بمان"}) {
        const float oneLine = Typeset(fonts, {.text = text, .size = 40}).extent.x;
        // At 95 percent of its one-line width the text must break once, and a height of 400 leaves
        // no cause to shrink it.
        const TextLayout wrapped =
            Typeset(fonts, {.text = text, .size = 40, .box = {0.95F * oneLine, 400}, .wrap = true});
        ASSERT_EQ(wrapped.lineCount, 2) << text;
        std::map<int, int> glyphsByLine;
        // Glyphs of one line share their height, so the truncated y serves as a key for the line.
        for (const PlacedGlyph& glyph : wrapped.glyphs) ++glyphsByLine[static_cast<int>(glyph.position.y)];
        ASSERT_EQ(glyphsByLine.size(), 2U) << text;
        // y grows upwards and the map is sorted, so its first entry is the lower line.
        const int lower = glyphsByLine.begin()->second, upper = glyphsByLine.rbegin()->second;
        // With "now" left alone, 3 glyphs would stand against about 46 above, far short of a
        // third.
        EXPECT_GT(lower, upper / 3) << text;
        EXPECT_EQ(wrapped.size, 40) << text;
    }
}

TEST_F(TypesettingTest, EachLineIsAlignedInTheBox) {
    TextRequest request{.text = "ab\nabab", .size = 20, .box = {400, 200}, .alignment = Alignment::TopLeft};
    const TextLayout topLeft = Typeset(fonts, request);
    EXPECT_EQ(topLeft.glyphs.at(0).position.x, -200);
    // The line break yields no glyph, so index 2 is the first letter of the second line.
    EXPECT_EQ(topLeft.glyphs.at(2).position.x, -200);
    EXPECT_NEAR(topLeft.glyphs.at(0).position.y, 82, 5);

    request.alignment = Alignment::BottomRight;
    // The text ends at the right edge, 200, and its last baseline lies about 10 above the bottom
    // edge at -100.
    EXPECT_THAT(Typeset(fonts, request).end, IsNear(Vec2(200, -90), 4.0f));
}

TEST(DistanceFieldTest, OverlappingContoursLeaveNoSeam) {
    std::vector<OutlineSegment> outline;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(15, 5)}) {
        // Gives a square from 0 to 20, and a second one of side 10 from (15, 5) to (25, 15) that
        // laps over the first one's right edge.
        const float side = 20 - 2 * corner.y;
        Vec2 pen = corner;
        for (const Vec2& step : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
            for (int i = 0; i < side; ++i, pen += step) outline.push_back({pen, pen + step});
        }
    }
    const DistanceField field = DistanceField::Of(outline);
    const auto depthAt = [&](int x, int y) {
        // Rows are stored from the top while y grows upwards, hence the flip. The line below turns
        // the byte back into a distance in pixels, positive inside.
        const uint8_t value = field.pixels.at((field.topLeft.y - 1 - y) * field.size.x + x - field.topLeft.x);
        return (value / 255.0f - DistanceField::kEdgeValue) / DistanceField::kValuePerPixel;
    };
    // A pixel is measured at its middle, so column -5 lies 4.5 outside the edge at 0, and column 1
    // lies 1.5 inside it.
    EXPECT_NEAR(depthAt(-5, 10), -4.5f, 0.1f);
    EXPECT_NEAR(depthAt(1, 10), 1.5f, 0.1f);
    // The first square's edge at 20 is only half a pixel away, but it runs inside the second
    // square here. The nearest edge of the joined shape is about 4.5 away, so the full depth is
    // due.
    EXPECT_NEAR(depthAt(19, 10), DistanceField::kDepth, 0.1f);
}

TEST(Utf8Test, BrokenBytesBecomeReplacementsAndTakeNothingWithThem) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aپ€😀")), "aپ€😀");
    // A lead byte without its second byte, a stray continuation byte and a cut-off four-byte
    // sequence give one replacement each, and the z after the first is kept.
    EXPECT_EQ(DecodeUtf8("\xD9z\x80\xF0\x9F"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace trellis
