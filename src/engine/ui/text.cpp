/*
 * Lays out a text's glyphs on demand and draws them in layers. LayOut gathers what affects
 * placement into a request and typesets again only when it differs from the cached one, so a
 * change of colour costs no new layout. Paint draws from that same cache: shadow, outline, then
 * letters.
 */
#include "engine/ui/text.h"

#include "engine/scene/world.h"
#include "engine/ui/typesetting.h"
#include "engine/ui/ui_painter.h"

namespace trellis {

struct Lettering::Cache {
    TextRequest request;
    TextLayout layout;
};

std::shared_ptr<const TextLayout> Lettering::LayOut(FontLibrary& fonts, Vec2 box) const {
    const TextRequest request{.text = text,
                              .font = font,
                              .size = size,
                              .box = box,
                              .alignment = alignment,
                              .wrap = wrap,
                              .shrinkToFit = shrinkToFit,
                              .rightToLeft = rightToLeft,
                              .lineSpacing = lineSpacing,
                              .margin = style.outline};
    if (!cache_ || cache_->request != request) {
        cache_ = std::make_shared<Cache>(Cache{request, Typeset(fonts, request)});
    }
    // The returned pointer shares ownership of the whole cache entry, so a holder's layout
    // survives a later change of the text.
    return {cache_, &cache_->layout};
}

const TextLayout& Text::Layout() const {
    // After the temporary pointer is gone, cache_ keeps the layout alive, so the reference holds
    // until a changed request replaces it.
    return *LayOut(GetWorld().Use<FontLibrary>(), rect.Size());
}

Vec2 Text::Extent() const {
    return Layout().extent;
}

void Text::Paint(UiPainter& painter) const {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    const Vec2 center = rect.LocalRect().Center();
    const auto paint = [&](Vec2 offset, float outline, Color ink) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const DistanceField& field = GetWorld().Use<FontLibrary>().Field(glyph.font, glyph.index);
            painter.Glyph(field, center + glyph.position + offset * layout.size, layout.size, outline, ink);
        }
    };
    // Layer by layer, so that no outline crosses the letter that its own is joined to. A fading text's
    // outline and shadow fade faster than its letters, or they would show through them and muddy them.
    const float outline = std::min(style.outline, TextStyle::kMaxOutline);
    const float fade = Clamp01(color.a) * painter.Alpha();
    const float underFade = fade * fade * fade;
    // The painter multiplies by its own alpha again, so that is divided out here: for an opaque
    // text under alpha 0.5, underFade is 0.125, an opaque ink gets 0.25, and 0.125 is drawn.
    const auto faded = [&](Color ink) {
        return ink.WithAlpha(ink.a * underFade / std::max(painter.Alpha(), 1e-4f));
    };
    if (style.shadowOffset != Vec2(0)) paint(style.shadowOffset, outline, faded(style.shadowColor));
    if (outline > 0) paint({}, outline, faded(style.outlineColor));
    paint({}, 0, color);
}

}  // namespace trellis
