#pragma once

#include <string>

namespace trellis {

namespace platform {
class SettingsStore;
}

// One game's stored progress. The values only ever rise.
class Progress {
public:
    Progress(platform::SettingsStore& settings, std::string gameId)
        : settings_(settings), gameId_(std::move(gameId)) {}

    int HighScore() const;
    int Stars(int level) const;
    int PlaySeconds() const;

    // Whether it was a new best.
    bool RecordScore(int score);
    void RecordStars(int level, int stars);
    void AddPlayTime(int seconds);

private:
    std::string HighScoreKey() const { return "HighScore" + gameId_; }
    std::string StarsKey(int level) const { return "starts" + gameId_ + std::to_string(level); }
    std::string PlayTimeKey() const { return "PlayTime" + gameId_; }

    platform::SettingsStore& settings_;
    std::string gameId_;
};

}  // namespace trellis
