#pragma once

#include <functional>
#include <string>

#include "art/widgets/widgets.h"

// What the builders of the menu's pages share.
namespace trellis::menu {

// The pages are laid out for a screen at least this wide, in canvas units, and shrink on a narrower one.
inline constexpr float kPageWidth = 1520;

// A child of `parent` that holds pages: it scales them to fit the screen.
Object& AddStage(Object& parent);
// A child of `parent` with no look of its own.
Object& AddGroup(Object& parent, std::string name, Vec2 at = {});

// `point` as it is in a left-to-right language, and mirrored in a right-to-left one.
Vec2 InReadingOrder(Vec2 point);

// A label with the text of `key`; with no key, its text is the caller's to write.
Text& AddText(Object& parent, std::string key, const art::LabelOptions& options);
Button& AddPill(Object& parent, std::string key, const art::ButtonOptions& options);
// Running text on a pop-up's card.
Text& AddParagraph(Object& card, std::string key, Vec2 at, Vec2 size,
                   Alignment alignment = Alignment::Center);
// On the card's lower edge.
Button& AddOkButton(Object& card, std::string name);

// Calls `action`, with a click, on every tap of the button.
void OnTap(Button& button, std::function<void()> action);
// A cross on the card's corner that closes the pop-up, or does `close` instead.
void AddCloseButton(const art::PopupParts& popup, std::function<void()> close = {});
// A pop-up titled with the text of `titleKey`.
art::PopupParts AddPopup(Object& canvas, const std::string& titleKey, const art::PopupOptions& options);

}  // namespace trellis::menu
