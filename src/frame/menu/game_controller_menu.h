#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/tween.h"
#include "frame/game_controller.h"
#include "frame/menu_choice.h"
#include "online/leaderboard_menu.h"

namespace trellis {

class AudioSource;
class Canvas;
class GamePanel;
class ItemTransition;
class LeaderboardList;
class MenuBtn;
class Text;
class TextInput;

// Leads the player from a category to a game and a level, switches the tracking on the first time, loads
// the game and takes the player back from it.
class GameController_Menu : public GameController, public MenuChoice, public LeaderboardMenu {
public:
    // The back button's anchored y.
    static constexpr float kBackShownY = -294;
    static constexpr float kBackAwayY = -586;

    static inline Handle<GameController_Menu> _instance;

    void OnStart() override;
    // The desktop's Esc is the back button, wherever that could be pressed.
    void OnUpdate() override;
    // The tracking module is ready.
    void StartGame() override;

    // `id` is "sport", "casual", "music", "load:<game id>", "lvl:<level>", "more" (the next page of a long
    // list) or "back".
    void OnBtnComplete(const std::string& id);
    void StartModule();
    void OnOKPermissionPop();
    void OnOKDecs1();
    void OpenLevelsMenu();
    void PlaySfx(int index);

    void OnLB_Btn();
    void OnSetUsername();
    void SuccessSetUsername() override;
    void ShowLb(const Leaderboard& result, const std::string& me) override;
    void ShowInfo(const std::string& txtKey) override;
    void ShowWaitPop(bool shown) override;
    // The player closes the wait: what the server answers to it is not shown.
    void LeaveWait();

    Handle<Object> rHand;
    Handle<GamePanel> gamePanel;
    Handle<Object> popPermission;
    Handle<Object> popDecs1;
    Handle<Object> loadingPage;
    Handle<Canvas> canvasGraphicRaycaster;
    Handle<Text> menuName;
    Handle<Text> levelHint;
    Handle<ItemTransition> menuCats;
    Handle<ItemTransition> menuSport;
    Handle<ItemTransition> menuCasual;
    Handle<ItemTransition> menuMusic;
    Handle<ItemTransition> menuLevels;
    Handle<MenuBtn> backBtn;
    std::vector<AudioClip> sfxClips;

    Handle<Object> waitPop;
    Handle<Object> popUsername;
    Handle<TextInput> usernameInput;
    Handle<Object> popInfo;
    Handle<Text> infoTxt;
    Handle<Object> lbPanel;
    Handle<LeaderboardList> lbList;

    bool btnIsFilling = false;
    bool isGoingToGame = false;

private:
    void ReceivePlayer();
    bool AnyPopupShown() const;
    void OpenCategory(ItemTransition& list, const std::string& titleKey, const std::string& event);
    void OpenGame(std::string id);
    void Back();
    void ShowCategories();
    void ClearPage();
    void ShowList(ItemTransition& list);
    void MoveBackBtn(float y);
    void CheckPermission();
    Sequence ReCheckPermission();
    void OpenModule();
    Sequence GiveUpIfCameraFails();
    Sequence GoToGame();
    void AskForLeaderboard();

    Handle<AudioSource> audioS;
    // The list on screen, and the chosen category's.
    Handle<ItemTransition> prevMenu;
    Handle<ItemTransition> prevSelectedCat;
    std::string prevCatName;
    bool gotoGame = false;
    bool waitLeft_ = false;
    Tween backSlide_;
    // By game id.
    std::map<std::string, Leaderboard> LBcache;
};

// The number after the colon of a level button's id; throws when there is none.
int LevelOfButton(std::string_view btnId);

}  // namespace trellis
