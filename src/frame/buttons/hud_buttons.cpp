/*
 * Connects hover buttons to the end screen's HUD and to the way back to the menu, and builds both
 * kinds from the art kit's round button.
 */
#include "frame/buttons/hud_buttons.h"

#include "frame/buttons/hand_marker.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu_choice.h"

namespace trellis {
namespace {

constexpr float kEndBtnSize = 150;
constexpr float kHomeBtnSize = 84;
constexpr float kHomeBtnInset = 68;

}  // namespace

void EndMenuBtn::OnCompleted() {
    HudCanvas::Instance->OnBtnComplete(btnId);
}

// Without a HUD there is no lock to respect. The other two overrides use the HUD unchecked and
// need it to exist.
bool* EndMenuBtn::SharedLock() const {
    return HudCanvas::Instance ? &HudCanvas::Instance->btnIsFilling : nullptr;
}

void EndMenuBtn::Play(Sound sound) {
    // The HUD receives the enumerator's number, so the values of Sound must not be changed alone.
    HudCanvas::Instance->PlaySfx(static_cast<int>(sound));
}

void HomeBtn::OnCompleted() {
    ReturnToMenu(*this);
}

EndMenuBtn& AddEndMenuBtn(Object& parent, const std::string& id, Vec2 position) {
    const bool home = id == "home";
    const art::ButtonOptions options{
        .name = id, .at = position, .size = Vec2(kEndBtnSize), .color = home ? art::kBlue : art::kGreen};
    Button& button = art::RoundButton(parent, home ? art::glyph::kHome : art::glyph::kReplay, options);
    return button.object.Add<EndMenuBtn>(id);
}

Object& AddHomeBtn(Object& canvas, Vec2 corner) {
    Object& holder = AddRect(canvas, "HomeBtn").Stretch().object;
    // The offset points from the corner towards the middle: for the top left, (0.5, -0.5) times
    // 136 gives (68, -68).
    const art::ButtonOptions options{.name = "quit",
                                     .at = (anchor::kCenter - corner) * (2 * kHomeBtnInset),
                                     .size = Vec2(kHomeBtnSize),
                                     .anchor = corner,
                                     .color = art::kBlue};
    Object& button = art::RoundButton(holder, art::glyph::kHome, options).object;
    button.Add<HomeBtn>();
    // Placed in the holder, the marker is hidden or removed together with the button.
    AddHandMarker(holder, button);
    return holder;
}

}  // namespace trellis
