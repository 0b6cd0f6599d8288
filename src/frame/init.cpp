/*
 * Prepares the process in OnCreate, before OnStart checks the language files, binds the language
 * to this world and opens the menu. Damaged files end that path early: a notice is added and the
 * menu is not loaded from here.
 */
#include "frame/init.h"

#include "engine/scene/scene_manager.h"
#include "frame/damaged_files.h"
#include "frame/localization/localization_manager.h"
#include "frame/menu_choice.h"
#include "platform/services.h"

namespace trellis {

std::string_view MarketName(MARKET market) {
    switch (market) {
        case MARKET::Bazaar: return "Bazaar";
        case MARKET::Myket: return "Myket";
        case MARKET::Google: break;
    }
    return "Google";
}

void Init::OnCreate() {
    instance = this;
    english = isEnglish;
    // A process may hold one run after another, as the tests do.
    MenuChoice::selectedGame.clear();
    MenuChoice::level = 0;
    MenuChoice::isReturnFromGame = false;

    object.KeepAcrossLoads();
    Platform().screen.targetFrameRate = 60;
    Platform().screen.neverSleep = true;
    platform::SetLogFilter(platform::LogLevel::Error);
}

void Init::OnStart() {
    Platform().analytics.Initialize();
    // Asked before a language is attached or chosen, since this call reads the files if nothing
    // has yet.
    if (const std::optional<std::string>& damage = LocalizationManager::Damage()) {
        LogError("The game's files are damaged ({}); it says so, and closes", *damage);
        object.AddChild("DamagedFiles").Add<DamagedFilesNotice>();
        return;
    }
    LocalizationManager::Attach(GetWorld());
    // Needs Attach first, which supplies the store that the choice is written to and forgets the
    // index of an earlier world. The build's language replaces a different stored one.
    LocalizationManager::ChangeLanguage(english ? LocalizationManager::kEnglish
                                                : LocalizationManager::kPersian);
    SendDesignEvent("Scene:Init");
    LogInfo("MARKET: {}", MarketName(market));
    Platform().analytics.SetCustomDimension01(std::string(MarketName(market)));
    GotoMenu();
}

void Init::GotoMenu() {
    // The flag is set as it is tested, so a second call loads nothing.
    if (!std::exchange(openedMenu, true)) Scenes().Load(kMenuSceneIndex);
}

}  // namespace trellis
