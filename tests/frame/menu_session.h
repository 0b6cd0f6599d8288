#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "frame/menu/game_controller_menu.h"
#include "playtest/session.h"

namespace trellis {

// The real application with two more games in the music list: "quick", of three levels, which scores 45 of
// the 40 points for three stars and times out after kQuickSeconds, and "kicks", the same with two rows of
// levels. `casualGamesAdded` more of one level, "casual0" and on, end the casual list.
class MenuSession : public playtest::Session {
public:
    static constexpr int kQuickSeconds = 60;
    static constexpr int kKicksLevels = 8;

    explicit MenuSession(platform::Screen screen = {}, int casualGamesAdded = 0);
    ~MenuSession() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    GameController_Menu& Menu() { return *GameController_Menu::_instance; }
    // The component on the shown object of that name.
    template <class T>
    T& On(std::string_view name) {
        return Handle<Object>(GetWorld().Find(name))->Require<T>();
    }
    bool IsShown(std::string_view name) { return GetWorld().Find(name) != nullptr; }
    long EventCount(std::string_view event);

    // Holds the player's right hand where it points at the object of that name.
    void PointAt(std::string_view name);
    void LowerHand() { Body().rightArm = {}; }
    // Plays the first level and comes home by the in-game button, so that the menu has a tracked hand.
    void VisitGame();
};

}  // namespace trellis
