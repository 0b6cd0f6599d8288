/*
 * Draws a card with one row for each control hint of the body: a key cap and, beside it, the
 * action. `OnLateUpdate` compares the number of hints with that of the last build, and `Rebuild`
 * replaces the whole card when it differs.
 */
#include "tracking/view/controls_legend.h"

#include "art/palette.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"

namespace trellis {
namespace {

constexpr float kRowHeight = 30;
constexpr float kPadding = 8;
constexpr Vec2 kCapSize{92, 25};

void AddLabel(Object& parent, const std::string& content, Color color, Alignment alignment) {
    Text& label = AddRect(parent, "Label").Stretch({4, -6}).object.Add<Text>(content);
    label.size = 19;
    label.color = color;
    label.alignment = alignment;
}

void AddRow(Object& card, float y, const std::string& keys, const std::string& action) {
    const auto cell = [&](float x, float width) -> Object& {
        const Placement place{.position = {x, y},
                              .size = {width, kCapSize.y},
                              .anchor = anchor::kTopLeft,
                              .pivot = anchor::kLeft};
        return AddRect(card, "Cell", place).object;
    };
    Object& cap = cell(kPadding, kCapSize.x);
    cap.Add<Image>(Shape{.radius = 7}, art::kCream);
    AddLabel(cap, keys, art::kInk, Alignment::Center);
    // The action takes what the cap leaves: it starts at 8 + 92 + 4 = 104 and is 244 - 104 - 8 =
    // 132 wide.
    const float left = kPadding + kCapSize.x + 4;
    AddLabel(cell(left, ControlsLegend::kWidth - left - kPadding), action, art::kWhite, Alignment::Left);
}

}  // namespace

void ControlsLegend::OnLateUpdate() {
    const std::size_t rows = Platform().body->Controls().size();
    if (std::exchange(rows_, rows) != rows) Rebuild();
}

void ControlsLegend::Rebuild() {
    if (card_) card_->SetActive(false).Destroy();
    // Without hints there is no card at all, not an empty one made of padding.
    if (rows_ == 0) return;
    // Three rows give a height of 3 * 30 + 2 * 8 = 106.
    const Vec2 size{kWidth, static_cast<float>(rows_) * kRowHeight + 2 * kPadding};
    card_ =
        AddRect(object, "Card", {.size = size, .anchor = anchor::kBottomLeft, .pivot = anchor::kBottomLeft})
            .object;
    card_->Add<Image>(Shape{.radius = 14}, art::kInk.WithAlpha(0.8F));

    // The middle of the first row, measured down from the card's top: -8 - 15 = -23, then -53 for
    // the second.
    float y = -kPadding - kRowHeight / 2;
    for (const platform::ControlHint& hint : Platform().body->Controls()) {
        const std::string namedKeys = host_.Text(hint.keys);
        // Keys for which the host has no text are shown as the hint spells them.
        AddRow(*card_, y, namedKeys.empty() ? std::string(hint.keys) : namedKeys, host_.Text(hint.textKey));
        y -= kRowHeight;
    }
}

}  // namespace trellis
