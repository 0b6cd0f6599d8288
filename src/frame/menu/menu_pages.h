#pragma once

#include "engine/scene/object.h"

namespace trellis {
class GameController_Menu;
class GamePanel;
}  // namespace trellis

// The builders of the menu scene's parts. Each fills in its fields of the controller. Pages go on the
// stage, pop-ups on the canvas.
namespace trellis::menu {

// The three categories, with the logo and a button that shows `ratePopup`.
void BuildHomePage(Object& stage, GameController_Menu& menu, Object& ratePopup);
void BuildGameLists(Object& stage, GameController_Menu& menu);
void BuildLevelPage(Object& stage, GameController_Menu& menu);
// The title line and the back button.
void BuildNavigation(Object& stage, GameController_Menu& menu);
void BuildGamePanel(Object& stage, GameController_Menu& menu);

void BuildHelpPopup(Object& canvas, GamePanel& panel);
Object& BuildRatePopup(Object& canvas);
// The leaderboard, with the pop-ups for the user name, for waiting and for information.
void BuildOnlinePopups(Object& canvas, GameController_Menu& menu);
void BuildPermissionPopup(Object& canvas, GameController_Menu& menu);
// In front of the tracking module's own screen.
void BuildStandingAdvice(Object& scene, GameController_Menu& menu);
// Covers the menu while the chosen game loads.
void BuildLoadingPage(Object& canvas, GameController_Menu& menu);

// The toy world behind the pages, and its camera.
void BuildBackdrop(Object& scene, GameController_Menu& menu);

}  // namespace trellis::menu
