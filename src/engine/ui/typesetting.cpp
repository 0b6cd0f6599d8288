/*
 * Turns a text request into placed glyphs. The text is split at line feeds into paragraphs, whose
 * running widths are measured once in ems; lines are then only index ranges into them, so trying
 * another width or size needs no new shaping. FitBlock breaks lines and shrinks the size until the
 * block fits, and PlaceLine shapes the chosen lines again for their glyph positions. Sizes in ems
 * become the caller's units by multiplying with the block's size.
 */
#include "engine/ui/typesetting.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "engine/ui/numerals.h"
#include "engine/ui/utf8.h"

namespace trellis {
namespace {

// In ems. Persian letters reach further above and below their line than Latin ones.
struct LineMetrics {
    float height;
    float baseline;  // Below the line's middle.
};
constexpr LineMetrics kLatinLine{.height = 1.16f, .baseline = 0.33f};
constexpr LineMetrics kPersianLine{.height = 1.36f, .baseline = 0.25f};

constexpr float kEndGap = 0.09f;  // Ems.
constexpr float kShrinkStep = 0.96f;
constexpr int kMaxShrinkSteps = 100;

struct Paragraph {
    std::u32string text;
    bool rightToLeft = false;
    std::vector<float> offsets;  // The width of the first i characters, in ems.
};

// A range of characters in a paragraph, without the blank it was broken at. It points into the
// paragraph list, which must stay alive and unmoved while lines are in use.
struct Line {
    const Paragraph* paragraph;
    size_t begin;
    size_t end;

    float Width() const { return paragraph->offsets[end] - paragraph->offsets[begin]; }
};

bool IsLatinLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0x0660 && character <= 0x0669) ||
           (character >= 0x06F0 && character <= 0x06F9);
}

// By its first letter; digits of either script run as the text around them, so "+۵" reads as "+5".
bool StartsRightToLeft(std::u32string_view text) {
    const auto letter = std::find_if(text.begin(), text.end(), [](char32_t c) {
        return IsLatinLetter(c) || (IsPersian(c) && !IsDigit(c));
    });
    // A text without letters runs left to right unless the request asks otherwise.
    return letter != text.end() && IsPersian(*letter);
}

// An outline eats into the blanks between words from both sides; they grow by as much.
float SpaceWidening(const TextRequest& request) {
    return 2 * request.margin;
}

Paragraph Measure(FontLibrary& fonts, std::u32string text, const TextRequest& request) {
    const bool rightToLeft = request.rightToLeft || StartsRightToLeft(text);
    // Digits are replaced before shaping, so that the measured widths are those of the digits
    // drawn.
    if (rightToLeft) UsePersianDigits(text);
    std::vector<float> offsets(text.size() + 1);
    for (const ShapedGlyph& glyph : fonts.Shape(text, request.font, rightToLeft)) {
        // Each advance is stored one place after its character, so the partial sum yields the
        // width before every index: advances of 0.5 and 0.25 become 0, 0.5, 0.75. Adding rather
        // than assigning lets several glyphs share a character.
        offsets[glyph.character + 1] +=
            glyph.advance + (text[glyph.character] == U' ' ? SpaceWidening(request) : 0);
    }
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    return {std::move(text), rightToLeft, std::move(offsets)};
}

std::vector<Paragraph> SplitParagraphs(FontLibrary& fonts, const TextRequest& request) {
    const std::u32string text = DecodeUtf8(request.text);
    std::vector<Paragraph> paragraphs;
    // The bound includes the text's size, so an empty text gives one empty paragraph and a final
    // line feed gives an empty last one. There is therefore at least one line, which MakeBlock's
    // line count minus one relies on.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(U'\n', begin), text.size());
        paragraphs.push_back(Measure(fonts, text.substr(begin, end - begin), request));
        begin = end + 1;
    }
    return paragraphs;
}

// Breaks at blanks only: a word wider than `width` gets a line of its own.
std::vector<Line> BreakGreedily(const Paragraph& paragraph, float width) {
    std::vector<Line> lines;
    Line line{&paragraph, 0, 0};
    for (size_t next = 0; next <= paragraph.text.size(); next = line.end + 1) {
        const size_t wordEnd = std::min(paragraph.text.find(U' ', next), paragraph.text.size());
        // A line that holds nothing yet takes the word whatever its width, so no empty line is put
        // before an overlong word.
        if (line.end > line.begin && Line{&paragraph, line.begin, wordEnd}.Width() > width) {
            lines.push_back(line);
            line.begin = next;
        }
        line.end = wordEnd;
    }
    lines.push_back(line);
    return lines;
}

bool IsOneWord(const Line& line) {
    const std::u32string_view text(line.paragraph->text);
    return text.substr(line.begin, line.end - line.begin).find(U' ') == std::u32string_view::npos;
}

// A paragraph whose last line would hold one word alone is broken as narrow as it can be in as many lines,
// which evens the lines out: an orphan reads as a leftover from three metres away.
std::vector<Line> BreakEvenly(const Paragraph& paragraph, float width) {
    std::vector<Line> lines = BreakGreedily(paragraph, width);
    if (lines.size() < 2 || !IsOneWord(lines.back()) || !std::isfinite(width)) return lines;
    constexpr int kSteps = 12;
    // Halving the interval keeps one rule: at `fits` the paragraph still takes the same number of
    // lines. Twelve steps narrow it to 1/4096 of the width, and the final break uses `fits`, so no
    // line is added.
    float fits = width, tooNarrow = 0;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        (BreakGreedily(paragraph, middle).size() == lines.size() ? fits : tooNarrow) = middle;
    }
    return BreakGreedily(paragraph, fits);
}

std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, float width) {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs)
        std::ranges::move(BreakEvenly(paragraph, width), std::back_inserter(lines));
    return lines;
}

// A text broken into lines at one size.
struct Block {
    std::vector<Line> lines;
    float size;
    Vec2 extent;
};

Block MakeBlock(const std::vector<Paragraph>& paragraphs, const TextRequest& request, float pitch,
                float size) {
    const bool wrap = request.wrap && request.box.x > 0;
    // The limit is in ems, less the outline's margins: a box 400 wide at size 40 with a margin of
    // 0.1 leaves 10 - 0.2 = 9.8.
    std::vector<Line> lines =
        BreakLines(paragraphs, wrap ? request.box.x / size - 2 * request.margin : INFINITY);
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width());
    // The first line counts with the Latin height in either script, and each further line adds one
    // pitch. Two Latin lines at spacing 1 take 2.32 ems, or 116 units at size 50.
    const Vec2 ems(width + 2 * request.margin, kLatinLine.height + pitch * (lines.size() - 1));
    return {std::move(lines), size, ems * size};
}

Block FitBlock(const std::vector<Paragraph>& paragraphs, const TextRequest& request, float pitch) {
    const auto overflows = [&](const Block& block) {
        return (request.box.x > 0 && block.extent.x > request.box.x) ||
               (request.box.y > 0 && block.extent.y > request.box.y);
    };
    Block block = MakeBlock(paragraphs, request, pitch, request.size);
    // Lines are broken anew at each size, since a smaller em fits more characters across the box.
    // Sizes run 48, 46.08, 44.24 and so on; after 100 steps, at about 1.7% of the requested size,
    // the block is returned even if it still overflows.
    for (int step = 0; request.shrinkToFit && step < kMaxShrinkSteps && overflows(block); ++step) {
        block = MakeBlock(paragraphs, request, pitch, block.size * kShrinkStep);
    }
    return block;
}

void PlaceLine(FontLibrary& fonts, const TextRequest& request, const Line& line, float middle, float baseline,
               TextLayout& layout) {
    const auto text = std::u32string_view(line.paragraph->text).substr(line.begin, line.end - line.begin);
    const float room = std::max(request.box.x, 0.0f) - 2 * request.margin * layout.size;
    const float width = line.Width() * layout.size;
    const float left = -room / 2 + (room - width) * HorizontalShare(request.alignment);
    const Vec2 origin(left, middle - baseline * layout.size);
    const bool rightToLeft = line.paragraph->rightToLeft;
    const float widening = SpaceWidening(request) * layout.size;
    // The blanks to the left of each character, as it is seen.
    std::vector<int> blanksBefore(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) blanksBefore[i + 1] = blanksBefore[i] + (text[i] == U' ');
    const int blanks = blanksBefore.back();
    for (const ShapedGlyph& glyph : fonts.Shape(text, request.font, rightToLeft)) {
        const int before = blanksBefore[glyph.character];
        // In a right-to-left line the blanks seen to the left are those that come later in the
        // text, not counting the character itself. The shift must add the same widening as
        // Measure, or the glyphs would not fill the measured width.
        const int toTheLeft = rightToLeft ? blanks - before - (text[glyph.character] == U' ') : before;
        const Vec2 shift(static_cast<float>(toTheLeft) * widening, 0);
        layout.glyphs.push_back({glyph.font, glyph.index, origin + glyph.position * layout.size + shift});
    }
    const float gap = kEndGap * layout.size;
    // Each line overwrites this, so the last one's value remains.
    layout.end = {line.paragraph->rightToLeft ? left - gap : left + width + gap, middle};
}

}  // namespace

TextLayout Typeset(FontLibrary& fonts, const TextRequest& request) {
    const std::vector<Paragraph> paragraphs = SplitParagraphs(fonts, request);
    const bool persian = std::any_of(paragraphs.begin(), paragraphs.end(), [](const Paragraph& paragraph) {
        return std::any_of(paragraph.text.begin(), paragraph.text.end(), IsPersian);
    });
    // One Persian character anywhere sets the metrics for the whole text, so that all its lines
    // keep an even pitch.
    const LineMetrics metrics = persian ? kPersianLine : kLatinLine;
    const float pitch = metrics.height * request.lineSpacing;
    const Block block = FitBlock(paragraphs, request, pitch);

    TextLayout layout{
        .size = block.size, .lineCount = static_cast<int>(block.lines.size()), .extent = block.extent};
    const float room = std::max(request.box.y, 0.0f);
    // In a box 100 high, a block 58 high has its top at 50, 29 or -8 for top, centre or bottom.
    const float top = room / 2 - (room - block.extent.y) * (1 - VerticalShare(request.alignment));
    // Half the Latin height matches the first line's share in MakeBlock; a single centred line
    // thus has its middle at 0.
    float middle = top - kLatinLine.height / 2 * block.size;
    for (const Line& line : block.lines) {
        PlaceLine(fonts, request, line, middle, metrics.baseline, layout);
        middle -= pitch * block.size;
    }
    return layout;
}

}  // namespace trellis
