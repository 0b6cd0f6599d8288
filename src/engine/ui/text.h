#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text_style.h"

namespace trellis {

class FontLibrary;
struct TextLayout;

// What a text says and how it looks. Writing a field costs nothing: the text is shaped when it is next
// drawn or measured.
class Lettering {
public:
    std::string text;  // UTF-8, in reading order. A line feed starts a new line.
    float size = 48;   // The em, in the object's units.
    Font font = Font::Latin;
    Alignment alignment = Alignment::Center;
    TextStyle style;
    bool wrap = false;
    bool shrinkToFit = true;
    // When false, each paragraph runs as its first letter does. Right to left, digits are Persian too.
    bool rightToLeft = false;
    float lineSpacing = 1;

    // The glyphs in a box centred on the origin; a side of 0 sets no limit. It is the same object until
    // something changes.
    std::shared_ptr<const TextLayout> LayOut(FontLibrary& fonts, Vec2 box) const;

private:
    struct Cache;
    mutable std::shared_ptr<const Cache> cache_;
};

// A text in a rectangle of a canvas.
class Text : public Graphic, public Lettering {
public:
    explicit Text(std::string content = {}) { text = std::move(content); }

    void Paint(UiPainter& painter) const override;

    // As it is drawn, wrapped and shrunk, about the rectangle's centre. Loads the fonts.
    const TextLayout& Layout() const;
    Vec2 Extent() const;

    Color color;  // Its alpha also fades the outline and the shadow.
};

}  // namespace trellis
