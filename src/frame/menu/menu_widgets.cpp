/*
 * Provides the building blocks that the menu's pages and pop-ups are assembled from. The functions
 * wrap the plain art widgets: they create them with empty text and attach a localization key,
 * mirror places for right-to-left languages and add the tap sound to buttons. The stage scales
 * whatever is built under it to the width of the screen.
 */
#include "frame/menu/menu_widgets.h"

#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "frame/localization/localization_manager.h"
#include "frame/localization/localize_text.h"

namespace trellis::menu {
namespace {

class FitToScreen : public Component {
public:
    // Applies the scale at once, without waiting for the first update after the stage is shown.
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        // A canvas 1216 units wide gives 1216 / 1520 = 0.8, and one of 1520 or more stays at 1, so
        // pages shrink but never grow.
        const float scale = std::min(1.0f, CanvasSize(GetWorld()).x / kPageWidth);
        if (scale != object.LocalScale().x) object.SetLocalScale(scale);
    }
};

}  // namespace

Object& AddStage(Object& parent) {
    return AddGroup(parent, "Stage").Add<FitToScreen>().object;
}

Object& AddGroup(Object& parent, std::string name, Vec2 at) {
    return AddRect(parent, std::move(name), {.position = at}).object;
}

// The direction is read at the time of the call, so what is already placed does not move if the
// language changes later.
Vec2 InReadingOrder(Vec2 point) {
    return {LocalizationManager::IsRightToLeft() ? -point.x : point.x, point.y};
}

Text& AddText(Object& parent, std::string key, const art::LabelOptions& options) {
    return Localize(art::Label(parent, "", options), std::move(key));
}

Button& AddPill(Object& parent, std::string key, const art::ButtonOptions& options) {
    Button& button = art::PillButton(parent, "", options);
    Localize(art::LabelOf(button), std::move(key));
    return button;
}

Text& AddParagraph(Object& card, std::string key, Vec2 at, Vec2 size, Alignment alignment) {
    return AddText(card, std::move(key),
                   {.at = InReadingOrder(at),
                    .size = size,
                    .textSize = 42,
                    .color = art::kTextDark,
                    .alignment = alignment,
                    .wrap = true,
                    .medium = true});
}

Button& AddOkButton(Object& card, std::string name) {
    return AddPill(card, "menu.ok",
                   {.name = std::move(name), .at = {0, 8}, .size = {280, 104}, .anchor = anchor::kBottom});
}

void OnTap(Button& button, std::function<void()> action) {
    button.onClick.Connect(button, [&button, action = std::move(action)] {
        // The sound comes first, so it is started before the action can close the pop-up that the
        // button is on.
        PlaySound(button, art::sound::kTap);
        action();
    });
}

void AddCloseButton(const art::PopupParts& popup, std::function<void()> close) {
    // Adding half to the centre gives the upper right corner, (1, 1). In a right-to-left language
    // it gives the upper left, (0, 1), and the inset of 18 units is mirrored with it.
    const Vec2 corner = anchor::kCenter + InReadingOrder({0.5f, 0.5f});
    const art::ButtonOptions options{.name = "close",
                                     .at = InReadingOrder({-18, -18}),
                                     .size = Vec2(92),
                                     .anchor = corner,
                                     .color = art::kRed};
    if (!close) close = [&root = popup.root] { art::Dismiss(root); };
    OnTap(art::RoundButton(popup.card, art::glyph::kClose, options), std::move(close));
}

art::PopupParts AddPopup(Object& canvas, const std::string& titleKey, const art::PopupOptions& options) {
    const art::PopupParts popup = art::Popup(canvas, "", options);
    // This needs a pop-up that has a title. One made with `.titled = false` has to come from
    // art::Popup directly.
    Localize(*popup.title, titleKey);
    return popup;
}

}  // namespace trellis::menu
