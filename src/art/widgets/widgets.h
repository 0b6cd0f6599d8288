#pragma once

#include <string>

#include "art/palette.h"
#include "art/widgets/effects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

// The look of the interface. Each builder adds one child to `parent` and returns its main component, whose
// `object` and `rect` lead to the rest. Lengths are canvas units; `at` runs from the anchor, a point of the
// parent's rectangle, to the widget's centre.
//
//     Image& card = art::Panel(canvas, {.size = {600, 300}});
//     art::Label(card.object, "Ready?", {.at = {0, 70}, .color = art::kTextDark});
//     art::PillButton(card.object, "Go", {.at = {0, -60}}).onClick.Connect(*this, [this] { Go(); });
namespace trellis::art {

// White shapes, to be tinted.
namespace glyph {
inline constexpr const char *kHome = "ui/home", *kReplay = "ui/replay", *kBack = "ui/back",
                            *kPlay = "ui/play";
inline constexpr const char *kLock = "ui/lock", *kHelp = "ui/help", *kTrophy = "ui/trophy",
                            *kStar = "ui/star";
inline constexpr const char *kCheck = "ui/check", *kClose = "ui/close", *kClock = "ui/clock";
// These two have colours of their own.
inline constexpr const char *kHand = "ui/hand", *kGoldStar = "ui/star_gold";
}  // namespace glyph

inline constexpr float kSmallText = 34, kBodyText = 44, kLargeText = 60, kTitleText = 88;

// A thick outline and a hard shadow: reads over anything.
TextStyle Outlined(Color outline = kInk);

struct LabelOptions {
    std::string name = "Label";
    Vec2 at;
    // The text shrinks to fit. A side of 0 sets no limit; the text then grows from `at` by its alignment.
    Vec2 size;
    Vec2 anchor{0.5f};
    float textSize = 0;  // 0 is kBodyText for a label and kTitleText for a title.
    Color color = kTextLight;
    Color outline = kInk;  // Dark text gets none, and neither does any when this is transparent.
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool medium = false;  // The lighter weight, for running text.
};

Text& Label(Object& parent, std::string text, const LabelOptions& options = {});
Text& Title(Object& parent, std::string text, LabelOptions options = {});

struct IconOptions {
    std::string name = "Icon";
    Vec2 at;
    float size = 96;
    Vec2 anchor{0.5f};
    Color color = kWhite;
};

Image& Icon(Object& parent, const Sprite& sprite, const IconOptions& options = {});

// A gold star. Tint it kUnlitStar for one that is not earned yet, and white to light it.
inline constexpr Color kUnlitStar{0.08f, 0.12f, 0.3f, 0.36f};
Image& Star(Object& parent, IconOptions options = {});

// A glossy, raised face in `color`, for an Image whose own colour is white.
Shape KeyShape(Color color, float radius = Shape::kRound);

struct PanelOptions {
    std::string name = "Panel";
    Vec2 at;
    Vec2 size{400, 240};
    Vec2 anchor{0.5f};
    Color color = kPanel;  // The image's own colour, so it can be changed later.
    float radius = 40;
    bool flat = false;  // No rim, lip or shadow: for wells and rows inside another panel.
};

Image& Panel(Object& parent, const PanelOptions& options = {});

struct ButtonOptions {
    std::string name = "Button";
    Vec2 at;
    Vec2 size;  // 0 is 320 by 104 for a pill and 120 across for a round button.
    Vec2 anchor{0.5f};
    Color color = kGreen;
    Sprite icon;
    float radius = Shape::kRound;
};

// A button's object carries its face (an Image) and a ButtonFeedback. Its first child, "Fill", is an Image
// that is empty until its fill amount is raised; "Icon" and "Label" follow, where it has them.
Button& BlankButton(Object& parent, const ButtonOptions& options = {});
Button& PillButton(Object& parent, std::string text, const ButtonOptions& options = {});
Button& RoundButton(Object& parent, const Sprite& icon, ButtonOptions options = {});
Text& LabelOf(const Component& widget);

struct BadgeOptions {
    std::string name = "Badge";
    Vec2 at;
    Vec2 size{220, 84};
    Vec2 anchor{0.5f};
    Color color = kPanelDark;
    Sprite icon;             // Overlaps the left end,
    bool iconAtEnd = false;  // or stands centred on the right one.
};

// A read-out such as a score or a timer. Returns its text, whose parent is the capsule.
Text& Badge(Object& parent, std::string text, const BadgeOptions& options = {});

struct BarOptions {
    std::string name = "Bar";
    Vec2 at;
    Vec2 size{400, 44};  // Of the full fill; the track is a little larger.
    Vec2 anchor{0.5f};
    Color color = kAccent;
    float amount = 0;
};

// Returns the fill, whose parent is the track.
Image& ProgressBar(Object& parent, const BarOptions& options = {});

struct FieldOptions {
    std::string name = "Field";
    Vec2 at;
    Vec2 size{560, 96};
};

TextInput& InputField(Object& parent, std::string placeholder, const FieldOptions& options = {});

struct PopupOptions {
    std::string name = "Popup";
    Vec2 size{860, 520};
    Color color = kBlue;  // Of the banner that carries the title.
    bool titled = true;
};

struct PopupParts {
    Object& root;  // Show and hide this. It starts hidden.
    Object& card;  // The parent for the content.
    Text* title;   // None unless it is titled.
};

// A card that pops up over a dimmer, which stops taps. `parent` has to cover the screen.
PopupParts Popup(Object& parent, std::string title, const PopupOptions& options = {});

}  // namespace trellis::art
