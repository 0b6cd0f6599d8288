#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_style.h"

namespace trellis {

// Everything that decides where a text's glyphs go. Lengths are in the caller's units.
struct TextRequest {
    std::string text;
    Font font = Font::Latin;
    float size = 1;
    Vec2 box;  // Centred on the origin. A side of 0 or less sets no limit.
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool shrinkToFit = true;
    bool rightToLeft = false;  // When false, each paragraph runs as its first letter does.
    float lineSpacing = 1;
    float margin = 0;  // Ems kept free at each side, for the outline.

    bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
    Font font = Font::Latin;
    uint32_t index = 0;
    Vec2 position;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  // The em after shrinking.
    int lineCount = 0;
    Vec2 extent;
    Vec2 end;  // Where the next character would go, at the middle of the last line's height.
};

// Breaks a text into lines, shapes and aligns them. In a right-to-left paragraph, numbers that are not
// part of a Latin word are written with Persian digits.
TextLayout Typeset(FontLibrary& fonts, const TextRequest& request);

}  // namespace trellis
