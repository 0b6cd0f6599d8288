#pragma once

#include "engine/scene/component.h"

namespace trellis {

// What the player sees when the game's own texts cannot be read: a plain message in both languages, from
// the program itself, and then the program closes. Any key closes it sooner.
class DamagedFilesNotice : public Component {
public:
    static constexpr float kShownSeconds = 12;
    static constexpr const char* kEnglish =
        "The game's files are damaged.\nPlease install the game again.\nIt will now close.";
    static constexpr const char* kPersian =
        "فایل‌های بازی خراب شده‌اند.\n"
        "لطفاً بازی را دوباره نصب کنید.\n"
        "بازی اکنون بسته می‌شود.";

    void OnCreate() override;
    void OnUpdate() override;

private:
    float shown_ = 0;
};

}  // namespace trellis
