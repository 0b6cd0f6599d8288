/*
 * Makes the text and icon parts that the other widgets are built of. Each function adds a child
 * rect, puts one drawn component on it and returns that for further changes.
 */
#include "art/widgets/widgets.h"

namespace trellis::art {
namespace {

bool IsDark(Color color) {
    // Weighs the channels by how bright they look: full green gives 0.6 and is light, full red
    // gives 0.3 and is dark.
    return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b < 0.4f;
}

}  // namespace

TextStyle Outlined(Color outline) {
    return {.outline = 0.085f, .outlineColor = outline, .shadowOffset = {0, -0.065f}, .shadowColor = outline};
}

Text& Label(Object& parent, std::string text, const LabelOptions& options) {
    Text& label = AddRect(parent, options.name, {options.at, options.size, options.anchor})
                      .object.Add<Text>(std::move(text));
    label.size = options.textSize > 0 ? options.textSize : kBodyText;
    label.color = options.color;
    label.alignment = options.alignment;
    label.wrap = options.wrap;
    label.font = options.medium ? Font::LatinMedium : Font::Latin;
    // Dark text goes without its outline even if one is asked for, since a dark outline would clog
    // the letters.
    if (options.outline.a > 0 && !IsDark(options.color)) label.style = Outlined(options.outline);
    return label;
}

Text& Title(Object& parent, std::string text, LabelOptions options) {
    if (options.textSize <= 0) options.textSize = kTitleText;
    Text& title = Label(parent, std::move(text), options);
    // Scales what Label has set, so this must follow it: an outline of 0.085 becomes about 0.106.
    title.style.outline *= 1.25f;
    title.style.shadowOffset *= 1.25f;
    return title;
}

Image& Icon(Object& parent, const Sprite& sprite, const IconOptions& options) {
    Image& icon = AddRect(parent, options.name, {options.at, Vec2(options.size), options.anchor})
                      .object.Add<Image>(sprite, options.color);
    icon.preserveAspect = true;
    return icon;
}

Image& Star(Object& parent, IconOptions options) {
    // Only the default name is replaced; a caller's own name stays.
    if (options.name == IconOptions{}.name) options.name = "Star";
    return Icon(parent, glyph::kGoldStar, options);
}

Text& LabelOf(const Component& widget) {
    // For widgets with a Text to find, since a reference cannot say that there is none.
    return *Handle<Text>(widget.object.GetInChildren<Text>());
}

}  // namespace trellis::art
