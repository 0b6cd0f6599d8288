/*
 * Attaches a component to the HUD that shows a ready-made hint once, after a delay, and then
 * dismisses it.
 */
#include "frame/opening_hint.h"

#include "art/widgets/effects.h"

namespace trellis {
namespace {

constexpr float kShownSeconds = 6;

class OpeningHint : public Component {
public:
    OpeningHint(Object& hint, float delay) : hint_(hint), delay_(delay) {}

    void OnStart() override { Run(Show()); }

private:
    Sequence Show() {
        // This wait counts play time, while the one below, for how long the hint stays, is a plain
        // wait.
        co_await GameController::instace->PlaySeconds(delay_);
        hint_.SetActive(true);
        co_await Seconds(kShownSeconds);
        art::Dismiss(hint_);
    }

    Object& hint_;
    float delay_;
};

}  // namespace

void AddOpeningHint(HudCanvas& hud, const std::string& key, const HintOptions& options, float delay) {
    hud.object.Add<OpeningHint>(AddHint(hud, key, options), delay);
}

}  // namespace trellis
