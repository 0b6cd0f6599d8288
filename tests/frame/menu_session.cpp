/*
 * Builds the session that the menu tests run on. Each made-up game starts its timer and scores as
 * soon as it starts, so a play needs no player's moves. The constructor passes these games to the
 * base session as extra ones, and the other methods query or drive that running application.
 */
#include "frame/menu_session.h"

#include "frame/game_scene.h"

namespace trellis {
namespace {

class QuickGame : public GameController {
public:
    void StartGame() override {
        GameController::StartGame();
        HudCanvas::Instance->StartTimer(MenuSession::kQuickSeconds);
        // 45 passes the last of the thresholds 10, 20 and 40 set below, so starting is enough for
        // three stars.
        HudCanvas::Instance->GetScore(45);
    }
};

GameEntry TestGame(std::string id, int levels, std::vector<BodyPart> bodyParts) {
    // Captures the count by value, since the entry keeps this function after TestGame has
    // returned.
    const auto build = [levels](Object& scene) {
        const std::vector<ReqScores> stars(levels, {{10, 20, 40}});
        BuildGameFrame(scene.AddChild("Controller").Add<QuickGame>(),
                       {.stars = stars, .sceneTakesOverModule = true});
    };
    return {.levels = levels, .bodyParts = std::move(bodyParts), .buildScene = build, .id = std::move(id)};
}

playtest::SessionOptions Options(platform::Screen screen, int casualGamesAdded) {
    GameEntry quick = TestGame("quick", 3, {BodyPart::Head, BodyPart::RightHand});
    GameEntry kicks = TestGame("kicks", MenuSession::kKicksLevels, {BodyPart::LeftFoot});
    quick.category = kicks.category = Category::Music;
    std::vector<GameEntry> games{quick, kicks};
    for (int added = 0; added < casualGamesAdded; ++added) {
        games.push_back(TestGame(fmt::format("casual{}", added), 1, {BodyPart::RightHand}));
        games.back().category = Category::Casual;
    }
    return {.screen = screen, .allLevelsOpen = false, .extraGames = std::move(games)};
}

}  // namespace

MenuSession::MenuSession(platform::Screen screen, int casualGamesAdded)
    : Session(Options(screen, casualGamesAdded)) {}

long MenuSession::EventCount(std::string_view event) {
    return std::ranges::count(Platform().analytics.Recent(), event);
}

void MenuSession::PointAt(std::string_view name) {
    // Gives -1 to 1 across the canvas: 480 units right of the middle of one 1920 wide becomes 0.5.
    const Vec2 onScreen = On<RectTransform>(name).WorldCenter() / (CanvasSize(GetWorld()) / 2.0f);
    Body().rightArm.fromShoulder = onScreen * kPointingReach;
}

void MenuSession::VisitGame() {
    StartGame("quick");
    Tap("quit");
    Pass(2);
}

}  // namespace trellis
