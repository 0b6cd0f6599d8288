#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace trellis {

// One line that the player types while it is selected; it selects itself when shown. Backspace takes the
// last character away.
class TextInput : public PointerTarget {
public:
    void OnEnable() override { Select(); }
    void OnUpdate() override;

    // In characters, not bytes.
    int Length() const;

    std::string text;  // UTF-8.
    int characterLimit = 20;
    Event<> onSubmit;  // The enter key.

    // The parts that show it, all optional.
    Handle<Text> label;
    Handle<Text> placeholder;  // Shown while the text is empty.
    Handle<Graphic> caret;     // A child of the label. Blinks at the text's end.

private:
    void TakeKeys();
    void Show();
};

}  // namespace trellis
