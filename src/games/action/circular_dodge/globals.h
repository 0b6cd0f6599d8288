#pragma once

#include "engine/core/handle.h"

namespace trellis::platform {
class SettingsStore;
}

namespace trellis::CircularDodge {

class SoundManager;

enum Layer {
    kStruckLayer = 0,  // What the player strikes for a right hit.
    kBlockLayer = 8,   // What the catcher recycles.
    kGateLayer = 9,
    kPlayerLayer = 10,  // Gems too.
};

struct TheGlobals {
    // A run is in progress, and does not wait behind the end screen.
    static bool IsRunning();

    static inline bool playingMode = false;
    static inline bool isRestarting = false;
    static inline bool isTutorial = false;
    static inline bool preventLeftClick = false;
    static inline bool preventRightClick = false;
    static inline int gameOverCount = 0;
    static inline Handle<SoundManager> sManager;
};

// The game's stored integers, each 0 until it is written.
class GamePreferences {
public:
    static constexpr const char *SOUND = "Sound", *MUSIC = "Music", *HIGH_SCORE = "High Score",
                                *LAST_SCORE = "Last Score", *IS_TUTORIAL_SHOWN = "Is Tutorial Shown",
                                *GEMS = "Gems", *FIRST_REVIEW = "First Review";

    struct Property {
        int Get() const;
        void Set(int value) const;

        platform::SettingsStore& settings;
        const char* key;
    };

    explicit GamePreferences(platform::SettingsStore& settings) : settings_(settings) {}

private:
    platform::SettingsStore& settings_;

public:
    const Property Sound{settings_, SOUND};  // 1 is on, 0 muted.
    const Property Music{settings_, MUSIC};
    const Property HighScore{settings_, HIGH_SCORE};
    const Property LastScore{settings_, LAST_SCORE};
    const Property IsTutorialShown{settings_, IS_TUTORIAL_SHOWN};
    const Property Gems{settings_, GEMS};
    const Property FirstReview{settings_, FIRST_REVIEW};
};

}  // namespace trellis::CircularDodge
