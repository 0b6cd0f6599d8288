#pragma once

#include <string>
#include <vector>

#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu_choice.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

// What a game's scene asks of the frame.
struct GameSetup {
    // One entry for each level; none for a game that grades nothing. Versus levels ignore theirs.
    std::vector<ReqScores> stars;
    bool versus = false;
    // A versus game that counts points shows them from 0 : 0; a race, which has none, only its result.
    bool keepsPoints = true;
    std::string music;
    float musicVolume = 0.7F;

    // Where the middle of the camera picture lies in the world, and the world size of 100 body-point units.
    Vec3 bodyOrigin{0};
    float bodyScale = 1;
    PictureMode picture = PictureMode::Corner;

    // For a controller that does not call TakeOverModule itself: the scene does it.
    bool sceneTakesOverModule = false;
    // The localization keys of the two texts that HudCanvas::ShowStartTexts shows, left and right.
    std::string startText1;
    std::string startText2;
};

// Builds everything that games share into the controller's scene: the HUD with its end screen and home
// button, the music, and the tracking module's placeholder. The HUD's object is a canvas, on which a game
// may put widgets of its own.
HudCanvas& BuildGameFrame(GameController& controller, const GameSetup& setup);

struct HintOptions {
    std::string icon;  // A sprite's name.
    Vec2 at{0, 235};   // Canvas units from the screen's centre.
    float width = 860;
};

// A hidden banner with the text of a localization key, which tells the player what to do next.
Object& AddHint(HudCanvas& hud, const std::string& key, const HintOptions& options = {});

// The level that the scene is being built for, from 0.
inline int ChosenLevel() {
    return MenuChoice::level;
}

// The `stars` of each row of a table of levels.
template <class Levels>
std::vector<ReqScores> StarsOf(const Levels& levels) {
    std::vector<ReqScores> stars;
    for (const auto& level : levels) stars.push_back(level.stars);
    return stars;
}

// A controller's environments by level, for a scene that has built those of the chosen level alone.
inline std::vector<GameEnvironment> OnlyChosenLevel(Object& surroundings) {
    std::vector<GameEnvironment> environments(ChosenLevel() + 1);
    environments.back().objects = {surroundings};
    return environments;
}

}  // namespace trellis
