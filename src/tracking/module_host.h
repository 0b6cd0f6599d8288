#pragma once

#include <string>
#include <string_view>

namespace trellis {

// What a tracking module needs of the frame above it. The game calls go to the current controller, and
// do nothing when there is none.
class ModuleHost {
public:
    virtual ~ModuleHost() = default;

    virtual void StartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;

    // The smallest player, as `BodySize` has it, whose moves the running game's fixed rules catch; 0 when
    // any size will do, or no game runs.
    virtual float SmallestPlayer() const { return 0; }

    virtual bool IsEnglish() const = 0;
    // The text of a localization key in the current language; empty for an unknown key.
    virtual std::string Text(std::string_view key) const = 0;
};

}  // namespace trellis
