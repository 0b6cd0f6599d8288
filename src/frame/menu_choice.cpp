/*
 * Loads the menu beside the running game, unless it is already there or coming, and sets the
 * return flag before loading starts.
 */
#include "frame/menu_choice.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"

namespace trellis {

void ReturnToMenu(const Component& from) {
    SceneManager& scenes = from.Scenes();
    if (scenes.IsLoaded(kMenuScene) || scenes.IsLoadPending(kMenuScene)) return;
    MenuChoice::isReturnFromGame = true;
    scenes.Load(kMenuScene, LoadMode::Additive);
}

}  // namespace trellis
