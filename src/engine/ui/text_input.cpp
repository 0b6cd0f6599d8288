/*
 * Turns the frame's typed characters into text while the field is selected and interactable, then
 * refreshes the parts that show it. Keys come first, so the label, placeholder and caret show the
 * same frame's typing. Editing works on decoded characters, so a backspace does not split a UTF-8
 * sequence.
 */
#include "engine/ui/text_input.h"

#include "engine/ui/typesetting.h"
#include "engine/ui/utf8.h"
#include "platform/input.h"

namespace trellis {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr double kBlinkShownShare = 0.6;

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

int TextInput::Length() const {
    return Utf8Length(text);
}

void TextInput::OnUpdate() {
    if (interactable && IsSelected()) TakeKeys();
    Show();
}

void TextInput::TakeKeys() {
    std::u32string characters = DecodeUtf8(text);
    if (Input()[platform::Key::Backspace].pressed && !characters.empty()) characters.pop_back();
    for (const char32_t typed : DecodeUtf8(Input().typed)) {
        if (!IsControl(typed) && std::ssize(characters) < characterLimit) characters += typed;
    }
    text = EncodeUtf8(characters);
    if (Input()[platform::Key::Enter].pressed) onSubmit.Raise();
}

void TextInput::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->text = text;
    if (!caret) return;
    caret->SetEnabled(IsSelected() && std::fmod(Time().RealNow() / kBlinkSeconds, 1) < kBlinkShownShare);
    // The layout is asked for after the label has its new text, so the caret stands behind the
    // character just typed.
    caret->rect.SetAnchoredPosition(label->Layout().end);
}

}  // namespace trellis
