/*
 * Builds panels, badges, progress bars and pop-ups. A pop-up is a dimming root with a card on it,
 * created hidden; showing the root starts the fade and the pop-in and lets its PopupLayer hide the
 * cards of the others. Hiding the root, at once or through Dismiss, brings those cards back.
 */
#include "art/widgets/widgets.h"
#include "engine/scene/world.h"

namespace trellis::art {
namespace {

constexpr Color kDimmer = kInk.WithAlpha(0.62f);
constexpr float kBannerHeight = 108;
constexpr float kTrackMargin = 9;

// A dark capsule with a white rim, which stands out against any scene.
Shape PlateShape(Color color) {
    return {.radius = Shape::kRound,
            .top = Deeper(color, 0.25f),
            .bottom = Paler(color, 0.08f),
            .border = 5,
            .borderColor = kWhite,
            .shadow = 12};
}

Text& AddBanner(Object& card, std::string title, const PopupOptions& options) {
    // A card 800 wide gets a banner of 576, but one of 1000 gets 680 instead of 720.
    const Vec2 size(std::min(options.size.x * 0.72f, 680.0f), kBannerHeight);
    Object& banner = AddRect(card, "Banner", {.size = size, .anchor = anchor::kTop}).object;
    banner.Add<Image>(KeyShape(options.color));
    return Label(banner, std::move(title),
                 {.name = "Title",
                  .at = {0, 2},
                  .size = size - Vec2(70, 16),
                  .textSize = kLargeText,
                  .outline = Deeper(options.color, 0.68f)});
}

// While its pop-up is shown, the cards of those below it are hidden, so that only the top one's buttons show.
class PopupLayer : public Component {
public:
    explicit PopupLayer(Object& card) : card_(card) {}

    void OnEnable() override {
        for (PopupLayer* other : GetWorld().FindAllOfType<PopupLayer>()) {
            // Cards that are already hidden are left to the layer that hid them. If B covers A and
            // C then covers B, closing C shows B alone, and A returns only when B closes.
            if (other == this || !other->card_->IsActive()) continue;
            other->card_->SetActive(false);
            covered_.push_back(other->card_);
        }
    }

    void OnDisable() override {
        for (const Handle<Object>& card : covered_) {
            // A covered card may have been destroyed in the meantime, which leaves its handle
            // empty.
            if (card) card->SetActive(true);
        }
        covered_.clear();
    }

private:
    Handle<Object> card_;
    std::vector<Handle<Object>> covered_;
};

}  // namespace

Image& Panel(Object& parent, const PanelOptions& options) {
    const Shape raised{.radius = options.radius,
                       .bottom = Rgb(0xF5F0EA),
                       .border = 8,
                       .borderColor = kWhite,
                       .lip = 12,
                       .lipColor = options.color * Rgb(0xDDBE9C),
                       .shadow = 30};
    return AddRect(parent, options.name, {options.at, options.size, options.anchor})
        .object.Add<Image>(options.flat ? Shape{options.radius} : raised, options.color);
}

Text& Badge(Object& parent, std::string text, const BadgeOptions& options) {
    Object& plate = AddRect(parent, options.name, {options.at, options.size, options.anchor}).object;
    plate.Add<Image>(PlateShape(options.color));
    const float height = options.size.y;
    // The room kept for the icon shifts the label by half and narrows it by the whole. At 300 by
    // 100 with an icon at the start, the label moves 30 to the right and is 185 wide. The icon
    // itself is 120 high and so juts out over the plate.
    const float iconRoom = options.icon ? height * 0.6f : 0;
    const float side = options.iconAtEnd ? -1 : 1;
    if (options.icon)
        Icon(plate, options.icon,
             {.at = {options.iconAtEnd ? -height * 0.1f : height * 0.3f, 0},
              .size = height * 1.2f,
              .anchor = options.iconAtEnd ? anchor::kRight : anchor::kLeft});
    return Label(plate, std::move(text),
                 {.at = {side * iconRoom / 2, 0},
                  .size = {options.size.x - iconRoom - height * 0.55f, height},
                  .textSize = height * 0.62f,
                  .outline = Deeper(options.color, 0.68f)});
}

Image& ProgressBar(Object& parent, const BarOptions& options) {
    // The track grows by the margin on every side, so the fill inside measures exactly
    // options.size when full.
    Object& track =
        AddRect(parent, options.name, {options.at, options.size + 2 * kTrackMargin, options.anchor}).object;
    track.Add<Image>(PlateShape(kPanelDark));
    const Shape glossy{.radius = Shape::kRound, .bottom = Rgb(0xF2D9C4), .gloss = 0.5f};
    Image& fill = AddRect(track, "Fill").Stretch(Vec2(kTrackMargin)).object.Add<Image>(glossy, options.color);
    fill.fillMethod = FillMethod::Grow;
    fill.fillAmount = options.amount;
    // The fill and not the track, so that the caller can go on changing fillAmount.
    return fill;
}

PopupParts Popup(Object& parent, std::string title, const PopupOptions& options) {
    // Past the screen's edges, so that the dimmer's smoothed edge does not show.
    Object& root = AddRect(parent, options.name).Stretch(Vec2(-4)).object.SetActive(false);
    root.Add<Image>(kDimmer);
    root.Add<PointerTarget>();
    // Starts at full zoom, so the dimmer only fades while the card also grows.
    root.Add<Appear>(1.0f);

    Object& card = Panel(root, {.name = "Card", .size = options.size, .radius = 56}).object;
    card.Add<Appear>();
    // Sits on the root and not on the card: another pop-up may deactivate this card, and a layer
    // on it would then be disabled and uncover the cards below.
    root.Add<PopupLayer>(card);
    // Without a banner the title is dropped and the last part is null, so check it before use.
    return {root, card, options.titled ? &AddBanner(card, std::move(title), options) : nullptr};
}

}  // namespace trellis::art
