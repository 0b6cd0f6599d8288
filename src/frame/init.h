#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace trellis {

enum class MARKET { Bazaar, Myket, Google };

std::string_view MarketName(MARKET market);

// Sets the run up from the first scene, opens the menu, and stays until the program ends.
class Init : public Component {
public:
    static inline Handle<Init> instance;
    static inline bool english = true;

    Init(MARKET store, bool englishBuild) : market(store), isEnglish(englishBuild) {}

    void OnCreate() override;
    void OnStart() override;
    void GotoMenu();

    const MARKET market;

private:
    const bool isEnglish;
    bool openedMenu = false;
};

}  // namespace trellis
