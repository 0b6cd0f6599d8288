/*
 * Tells whether a run is on, and passes stored integers through to the settings.
 */
#include "games/action/circular_dodge/globals.h"

#include "frame/game_controller.h"
#include "platform/settings_store.h"

namespace trellis::CircularDodge {

bool TheGlobals::IsRunning() {
    // Without a game controller, playingMode alone decides.
    return playingMode && !(GameController::instace && GameController::instace->_gameEnded);
}

int GamePreferences::Property::Get() const {
    return settings.GetInt(key);
}

void GamePreferences::Property::Set(int value) const {
    settings.SetInt(key, value);
}

}  // namespace trellis::CircularDodge
