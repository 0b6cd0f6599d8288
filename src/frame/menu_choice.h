#pragma once

#include <string>

namespace trellis {

class Component;

inline constexpr int kMenuSceneIndex = 1;
inline constexpr const char* kMenuScene = "Menu";

// What the menu publishes. These are the statics of GameController_Menu, kept apart so that their readers
// need not know the rest of it.
struct MenuChoice {
    static inline std::string selectedGame;
    static inline int level = 0;  // From 0.
    static inline bool isReturnFromGame = false;
};

// Adds the menu again, which then unloads the game. Asking twice adds one menu.
void ReturnToMenu(const Component& from);

}  // namespace trellis
