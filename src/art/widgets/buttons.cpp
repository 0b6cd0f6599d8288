/*
 * Builds buttons and the text field out of rects, shapes, icons and labels. BlankButton makes the
 * body, its feedback and an empty fill; PillButton and RoundButton call it first and then add
 * their content, which is therefore drawn over the fill. Sizes of text and icons are shares of the
 * button's height, so a button of another size keeps its proportions.
 */
#include "art/widgets/widgets.h"

namespace trellis::art {
namespace {

const Vec2 kPillSize{320, 104};
const Vec2 kRoundSize{120};
constexpr float kRim = 6;
constexpr Color kFillColor = kWhite.WithAlpha(0.55f);

// Shares of a button's height.
constexpr float kPillTextShare = 0.5f;
constexpr float kPillIconShare = 0.52f;
constexpr float kRoundIconShare = 0.56f;

// The shadow lies behind as a copy, since a child would be drawn over its parent.
void AddEmbossedIcon(Object& button, const ButtonOptions& options, Vec2 at, float size) {
    // For a size of 100 the shadow lies 4.5 below the given point and the icon 2.5 above it, 7
    // apart.
    Image& shadow = Icon(button, options.icon, {.at = at - Vec2(0, size * 0.045f), .size = size});
    shadow.object.name = "Emboss";
    shadow.color = Deeper(options.color, 0.6f).WithAlpha(0.75f);
    Icon(button, options.icon, {.at = at + Vec2(0, size * 0.025f), .size = size});
}

}  // namespace

// One colour gives the whole key: paler at the top, deeper at the bottom and deepest on the lip.
// Banners of pop-ups use it too.
Shape KeyShape(Color color, float radius) {
    return {.radius = radius,
            .top = Paler(color, 0.16f),
            .bottom = Deeper(color, 0.1f),
            .border = kRim,
            .borderColor = kWhite,
            .gloss = 0.36f,
            .lip = 9,
            .lipColor = Deeper(color, 0.42f),
            .shadow = 16};
}

Button& BlankButton(Object& parent, const ButtonOptions& options) {
    const Vec2 size = options.size == Vec2(0) ? kPillSize : options.size;
    Object& object = AddRect(parent, options.name, {options.at, size, options.anchor}).object;
    object.Add<Image>(KeyShape(options.color, options.radius));
    Button& button = object.Add<Button>();
    object.Add<ButtonFeedback>();

    // Inset by the rim, with a radius smaller by as much, so that its corners run parallel to the
    // button's. The radius must not be less than the rim.
    Image& fill = AddRect(object, "Fill")
                      .Stretch(Vec2(kRim))
                      .object.Add<Image>(Shape{options.radius - kRim}, kFillColor);
    fill.fillAmount = 0;
    // Near-square buttons fill around, wide ones from side to side: 120 by 120 is radial, as 120
    // is below 180, but 320 by 104 is not, as 320 is above 156.
    fill.fillMethod = size.x < 1.5f * size.y ? FillMethod::Radial : FillMethod::Horizontal;
    return button;
}

Button& PillButton(Object& parent, std::string text, const ButtonOptions& options) {
    Button& button = BlankButton(parent, options);
    // Read back from the rect, because options.size may be zero for the default.
    const Vec2 size = button.rect.Size();
    const float margin = size.y * 0.3f;
    const float iconSize = options.icon ? size.y * kPillIconShare : 0;
    if (options.icon)
        AddEmbossedIcon(button.object, options, {(iconSize - size.x) / 2 + margin, 0}, iconSize);
    // The label takes exactly what the icon leaves. At 320 by 104 the margin is 31.2 and the icon
    // 54.08, so the icon ends at -74.72 from the centre, and the text runs from there to 128.8.
    Label(button.object, std::move(text),
          {.at = {iconSize / 2, 2},
           .size = {size.x - 2 * margin - iconSize, size.y - 2 * kRim},
           .textSize = size.y * kPillTextShare,
           .outline = Deeper(options.color, 0.68f)});
    return button;
}

Button& RoundButton(Object& parent, const Sprite& icon, ButtonOptions options) {
    // Must come before BlankButton, which would turn a zero size into that of a pill.
    if (options.size == Vec2(0)) options.size = kRoundSize;
    options.icon = icon;
    Button& button = BlankButton(parent, options);
    AddEmbossedIcon(button.object, options, {}, options.size.y * kRoundIconShare);
    return button;
}

TextInput& InputField(Object& parent, std::string placeholder, const FieldOptions& options) {
    Object& object = AddRect(parent, options.name, {options.at, options.size}).object;
    object.Add<Image>(Shape{.radius = 28, .top = kCloud, .border = kRim, .borderColor = kBlue});
    auto& input = object.Add<TextInput>();

    LabelOptions line{
        .size = options.size - Vec2(56, 2 * kRim), .textSize = options.size.y / 2, .color = kTextDark};
    // The text and its placeholder share one set of options, so that typing starts exactly where
    // the placeholder stood.
    input.label = Label(object, "", line);
    line.name = "Placeholder";
    line.color = kTextDark.WithAlpha(0.3f);
    input.placeholder = Label(object, std::move(placeholder), line);
    input.caret = AddRect(input.label->object, "Caret", {.size = {5, line.textSize * 1.1f}})
                      .object.Add<Image>(Shape{Shape::kRound}, kBlue);
    return input;
}

}  // namespace trellis::art
