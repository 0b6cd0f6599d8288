/*
 * Reads and writes one game's progress in the settings store, under keys that contain the game's
 * id.
 */
#include "frame/progress.h"

#include "platform/settings_store.h"

namespace trellis {

int Progress::HighScore() const {
    return settings_.GetInt(HighScoreKey());
}

int Progress::Stars(int level) const {
    return settings_.GetInt(StarsKey(level));
}

int Progress::PlaySeconds() const {
    return settings_.GetInt(PlayTimeKey());
}

bool Progress::RecordScore(int score) {
    // A score of 40 leaves a stored 50 as it is.
    return settings_.RaiseInt(HighScoreKey(), score);
}

void Progress::RecordStars(int level, int stars) {
    settings_.RaiseInt(StarsKey(level), stars);
}

void Progress::AddPlayTime(int seconds) {
    // Adds to the total, so pass only the seconds not yet counted.
    settings_.AddInt(PlayTimeKey(), seconds);
}

}  // namespace trellis
