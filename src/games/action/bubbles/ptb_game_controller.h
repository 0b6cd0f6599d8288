#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/game_controller.h"

namespace trellis::PopTheBubble {

// Two minutes of bubbles that fall to the left and the right: kick one, then pop it with a hand.
class PTBGameController : public GameController {
public:
    static inline Handle<PTBGameController> _instance;

    void OnStart() override;
    void StartGame() override;
    void EndTime() override;

    void CreateBubble();
    // Counts at once, and shows the new score a real second later. Nothing counts after the end.
    void ChangeScore(int changeValue);

    Template bubble;
    Handle<Object> spawnArea;
    int score = 0;
    AudioClip soundLevelUp;
    std::string soundSourceTag = "GameController";
    Handle<Object> soundSource;

private:
    Sequence CreateBubbles();
};

}  // namespace trellis::PopTheBubble
