/*
 * Picks a font for each character, has Raqm join and order the line, and turns glyph outlines into
 * distance fields on request. Faces are opened on first use and shared by shaping and rendering,
 * with the same size and load flags, so positions and pictures agree. Shaping returns lengths in
 * ems, while each field is rendered once and kept under a key made of font and glyph index.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <raqm.h>

#include "platform/files.h"
#include "platform/log.h"

#include FT_OUTLINE_H

namespace trellis {
namespace {

struct FontFile {
    const char* path;
    float scale;  // Evens out the fonts, which fill their em squares very differently.
    Font other;
};

// Rows are looked up by the numeric value of `Font`, so their order has to follow that enum.
constexpr FontFile kFiles[] = {
    {"fonts/latin.ttf", 1.1f, Font::Persian},
    {"fonts/latin_medium.ttf", 1.1f, Font::PersianMedium},
    {"fonts/persian.ttf", 0.95f, Font::Latin},
    {"fonts/persian_medium.ttf", 0.95f, Font::LatinMedium},
};

// Rendering needs outlines, never embedded bitmaps, and unhinted ones keep their proportions at
// any drawn size.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// FreeType counts in 64ths of a pixel, so an em is 72 * 64 = 4608 units.
constexpr float kUnitsPerEm = DistanceField::kPixelsPerEm * 64.0f;

const FontFile& FileOf(Font font) {
    return kFiles[static_cast<size_t>(font)];
}

// These decide how their neighbours join, so they have to stay in their neighbours' font.
bool IsJoiner(char32_t character) {
    return character == 0x200C || character == 0x200D;
}

// Turns a glyph's curves into short segments.
class Flattener {
public:
    static std::vector<OutlineSegment> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // FreeType hands the last argument of the decomposition back as `self`. It also closes
        // each contour with a line to its start, which the winding test relies on.
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(Pixels(to)); },
            .line_to =
                [](Point to, void* self) {
                    // A straight line is a curve with two control points, so long lines are cut up
                    // as well.
                    return Of(self).CurveTo({Of(self).pen_, Pixels(to)});
                },
            .conic_to =
                [](Point a, Point to, void* self) {
                    return Of(self).CurveTo({Of(self).pen_, Pixels(a), Pixels(to)});
                },
            .cubic_to =
                [](Point a, Point b, Point to, void* self) {
                    return Of(self).CurveTo({Of(self).pen_, Pixels(a), Pixels(b), Pixels(to)});
                }};
        Flattener flattener;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.segments_);
    }

private:
    static constexpr float kSegmentPixels = 2;

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vec2 Pixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    // Repeatedly mixes neighbouring points until one is left: a cubic goes from four to three, two
    // and one. The points are taken by value because they are overwritten on the way.
    static Vec2 BezierPoint(std::vector<Vec2> controls, float t) {
        for (; controls.size() > 1; controls.pop_back()) {
            for (size_t i = 0; i + 1 < controls.size(); ++i)
                controls[i] = glm::mix(controls[i], controls[i + 1], t);
        }
        return controls.front();
    }

    FT_Error MoveTo(Vec2 point) {
        pen_ = point;
        return FT_Err_Ok;
    }

    FT_Error CurveTo(const std::vector<Vec2>& controls) {
        // The straight distance between the ends sets the number of pieces: 5 pixels give 1 + 2 =
        // 3, and even coinciding ends give one.
        const int count =
            1 + static_cast<int>(glm::distance(controls.front(), controls.back()) / kSegmentPixels);
        for (int i = 1; i <= count; ++i) {
            const Vec2 next = BezierPoint(controls, static_cast<float>(i) / count);
            // Each piece starts where the last one ended, so the contour has no gaps.
            segments_.push_back({std::exchange(pen_, next), next});
        }
        return FT_Err_Ok;
    }

    Vec2 pen_;
    std::vector<OutlineSegment> segments_;
};

}  // namespace

bool IsPersian(char32_t character) {
    // The Arabic blocks and their presentation forms. The last range stops before U+FEFF, the byte
    // order mark.
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0x0750 && character <= 0x077F) ||
           (character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

FontLibrary::FontLibrary(World&) {
    FT_Init_FreeType(&library_);
}

FontLibrary::~FontLibrary() {
    // This also frees every face opened from the library, so they are not closed one by one.
    FT_Done_FreeType(library_);
}

FT_Face FontLibrary::Face(Font font) {
    const auto slot = static_cast<size_t>(font);
    // The slot is marked before the attempt, so a file that fails is tried and logged once and
    // gives null from then on.
    if (std::exchange(opened_[slot], true)) return faces_[slot];
    const auto path = platform::DataPath(FileOf(font).path);
    if (!platform::IsRegularFile(path) || FT_New_Face(library_, path.c_str(), 0, &faces_[slot]) != 0) {
        LogError("Cannot read the font {}", path.string());
        return faces_[slot] = nullptr;
    }
    // At 72 dots per inch a point is a pixel. A scale of 1.1 makes the em 5069 units instead of
    // 4608, and a width of 0 means the same as the height.
    FT_Set_Char_Size(faces_[slot], 0, std::lround(kUnitsPerEm * FileOf(font).scale), 72, 72);
    return faces_[slot];
}

// Persian letters and joiners leave a Latin font for its partner even when the Latin font has
// them. After that the partner is used only if it has a character that the chosen font lacks. If
// neither has it, the choice stands and `Shape` drops the empty glyph.
Font FontLibrary::FontFor(char32_t character, Font preferred) {
    const bool latin = preferred == Font::Latin || preferred == Font::LatinMedium;
    if (latin && (IsPersian(character) || IsJoiner(character))) preferred = FileOf(preferred).other;
    const auto has = [&](Font font) { return Face(font) && FT_Get_Char_Index(Face(font), character) != 0; };
    const Font other = FileOf(preferred).other;
    return !has(preferred) && has(other) ? other : preferred;
}

// Works only for faces that came from `Face`, since the position in the array is the font.
Font FontLibrary::FontOf(const FT_FaceRec_* face) const {
    return static_cast<Font>(std::find(faces_.begin(), faces_.end(), face) - faces_.begin());
}

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view line, Font font, bool rightToLeft) {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    // This is only the base direction: runs of the other script inside the line still keep their
    // own.
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    for (size_t i = 0; i < line.size(); ++i) {
        // Fonts are set character by character, as a line can mix scripts. One font that cannot be
        // opened leaves the whole line empty.
        const FT_Face face = Face(FontFor(line[i], font));
        if (!face) return {};
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    int pen = 0;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // A letter that no font has, such as an emoji, is left out rather than drawn as an empty box.
        if (glyph.index == 0) continue;
        // The pen stays in whole FreeType units and is divided only here, so rounding does not
        // build up along the line. An advance of 2304 becomes 0.5 em.
        glyphs.push_back({.font = FontOf(glyph.ftface),
                          .index = glyph.index,
                          .character = static_cast<int>(glyph.cluster),
                          .position = Vec2(pen + glyph.x_offset, glyph.y_offset) / kUnitsPerEm,
                          .advance = glyph.x_advance / kUnitsPerEm});
        pen += glyph.x_advance;
    }
    return glyphs;
}

const DistanceField& FontLibrary::Field(Font font, uint32_t index) {
    // The font is below 4, so keys cannot collide: glyph 37 of font 2 gets 37 * 4 + 2 = 150.
    const uint32_t key = index * kFontCount + static_cast<uint32_t>(font);
    const auto [entry, isNew] = fields_.try_emplace(key);
    if (isNew) {
        // A failed or blank glyph is kept too, as an empty field, and is not tried again.
        // References into the map stay valid while it grows.
        entry->second = Render(font, index);
        entry->second.key = key;
    }
    return entry->second;
}

DistanceField FontLibrary::Render(Font font, uint32_t index) {
    const FT_Face face = Face(font);
    if (!face || FT_Load_Glyph(face, index, kLoadFlags) != 0) return {};
    // The outline lives in the face's single glyph slot, which the next load overwrites, so it is
    // used up at once.
    return DistanceField::Of(Flattener::Flatten(face->glyph->outline));
}

}  // namespace trellis
