#include "games/action/drums/game_controller_drums.h"
#include "games/action/drums/levels.h"
#include "playtest/bot.h"

namespace trellis::DrumsGame {
namespace {

constexpr float kHandSpeed = 1600;
// A swing that has not landed by then is drawn back and tried again.
constexpr float kSwingSeconds = 0.9F, kRetrySeconds = 1.3F;

// Stands at ease, and swings at a drum while it is lit.
class DrumsBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        body = {};
        body.leftArm = body.rightArm = {.speed = kHandSpeed};
        const auto& drums = GameController_Drums::_instance->_drums;
        const auto lit =
            std::ranges::find_if(drums, [](const auto& drum) { return drum->_pulse->IsActive(); });
        if (lit == drums.end()) {
            darkAt_ = view.seconds;
            return;
        }
        if (Repeat(view.seconds - darkAt_, kRetrySeconds) < kSwingSeconds)
            Swing(kKit[lit - drums.begin()], body);
    }

private:
    static void Swing(const DrumSpot& spot, platform::BodyIntent& body) {
        const float side = spot.Side();
        if (spot.kind == DrumKind::Bass) {
            (side < 0 ? body.leftFoot : body.rightFoot) = Vec2(side * 260, -410);
            return;
        }
        const Vec2 reach = spot.kind == DrumKind::Tom ? Vec2(22, -45) : Vec2(210, 200);
        (side < 0 ? body.leftArm : body.rightArm).fromShoulder = reach * Vec2(side, 1);
    }

    float darkAt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DrumsBot>();
}

}  // namespace trellis::DrumsGame
