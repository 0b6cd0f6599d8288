/*
 * Links the tracking module to the game: its start, pause and resume requests go to the current
 * controller, and its texts come from the game's localization.
 */
#include "frame/tracking_module.h"

#include "frame/game_controller.h"
#include "frame/init.h"
#include "frame/localization/localize_text.h"
#include "tracking/module_builder.h"

namespace trellis {
namespace {

class FrameHost : public ModuleHost {
public:
    void StartGame() override { Call(&GameController::StartGame); }
    void PauseGame() override { Call(&GameController::PauseGame); }
    void ResumeGame() override { Call(&GameController::ResumeGame); }

    float SmallestPlayer() const override {
        const GameController* game = GameController::instace.Get();
        // Gives 0 in the menu, without a controller and whenever no play is running.
        return game && !game->isMenu && game->IsPlaying() ? game->smallestPlayer : 0;
    }

    bool IsEnglish() const override { return Init::english; }
    std::string Text(std::string_view key) const override { return Localized(std::string(key)); }

private:
    // Looks the controller up on each call, so one host can serve successive controllers. Without
    // a controller the request is dropped.
    static void Call(void (GameController::*operation)()) {
        if (GameController* game = GameController::instace.Get()) (game->*operation)();
    }
};

}  // namespace

std::unique_ptr<ModuleHost> MakeModuleHost() {
    return std::make_unique<FrameHost>();
}

Object& BuildTrackingModule(Object& scene) {
    return BuildMotionModule(scene, MakeModuleHost());
}

}  // namespace trellis
