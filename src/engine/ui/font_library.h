#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"
#include "engine/ui/distance_field.h"
#include "engine/ui/text_style.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace trellis {

class World;

// One glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
    Font font = Font::Latin;
    uint32_t index = 0;  // In the font.
    int character = 0;   // The first character of the line that it stands for.
    Vec2 position;       // Of its origin, from the left end of the baseline.
    float advance = 0;
};

bool IsPersian(char32_t character);

// The product's fonts, each opened when first needed. A missing font file is logged once and its
// texts stay empty.
class FontLibrary : public System {
public:
    explicit FontLibrary(World& world);
    ~FontLibrary() override;

    // Joins and orders one line; the glyphs come from left to right as they are seen.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font, bool rightToLeft);
    // Lasts as long as the library.
    const DistanceField& Field(Font font, uint32_t index);

private:
    static constexpr size_t kFontCount = 4;

    FT_FaceRec_* Face(Font font);
    DistanceField Render(Font font, uint32_t index);
    Font FontFor(char32_t character, Font preferred);
    Font FontOf(const FT_FaceRec_* face) const;

    FT_LibraryRec_* library_ = nullptr;
    std::array<FT_FaceRec_*, kFontCount> faces_{};
    std::array<bool, kFontCount> opened_{};
    std::unordered_map<uint32_t, DistanceField> fields_;
};

}  // namespace trellis
