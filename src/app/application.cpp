/*
 * Sets up a world that starts itself: resets the menu's shared choices, registers the start-up and
 * menu scenes, fills the game catalogue and then asks for the start-up scene.
 */
#include "app/application.h"

#include "app/game_list.h"
#include "frame/init.h"
#include "frame/menu/menu_scene.h"
#include "frame/menu_choice.h"
#include "online/ad_manager.h"
#include "online/my_nakama.h"

namespace trellis {

Application::Application(const ApplicationOptions& options) : world(services, options.seed) {
    MenuChoice::selectedGame.clear();
    MenuChoice::level = 0;
    MenuChoice::isReturnFromGame = false;

    const bool english = options.english.value_or(TRELLIS_ENGLISH);
    // The builder keeps `this` and reads `services.server` only when the scene is built, so the
    // object must stay where it is until then.
    const int startUp = world.Scenes().Register("Init", [this, english](Object& scene) {
        scene.AddChild("Init").Add<Init>(MARKET::TRELLIS_MARKET, english);
        scene.AddChild("Ads").Add<AdManager>(AdSettings::Load());
        if (services.server) scene.AddChild("GameServer").Add<MyNakama>(*services.server);
    });
    world.Scenes().Register(kMenuScene, BuildMenuScene);

    auto& catalog = world.Use<GameCatalog>();
    for (const GameEntry& game : BuiltGames()) catalog.Add(game);
    for (const GameEntry& game : options.extraGames) catalog.Add(game);
    world.Scenes().Load(startUp);
}

}  // namespace trellis
