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
    if (score <= HighScore()) return false;
    settings_.SetInt(HighScoreKey(), score);
    return true;
}

void Progress::RecordStars(int level, int stars) {
    if (stars > Stars(level)) settings_.SetInt(StarsKey(level), stars);
}

void Progress::AddPlayTime(int seconds) {
    settings_.SetInt(PlayTimeKey(), PlaySeconds() + seconds);
}

}  // namespace trellis
