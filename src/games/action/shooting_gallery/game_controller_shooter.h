#pragma once

#include "engine/core/event.h"
#include "frame/game_controller.h"

namespace trellis::Shooter {

// A shooting gallery with a sight for each hand. Even levels bring sets of targets one after the other, and
// end after the last; odd ones have one gallery that stays until the time is up.
class GameController_Shooter : public GameController {
public:
    static constexpr int kSetPauseMs = 1500;
    static inline Handle<GameController_Shooter> _instance;

    void OnStart() override;
    void StartGame() override;
    void EndGame() override;
    // Counts one hit.
    void TargetShot();

    Event<Object&> setCompleted;  // At the start of the pause after which the set is hidden.

    Handle<Object> gun;
    Handle<Object> gunL;
    Handle<Object> game;
    Handle<Object> game2;
    std::vector<Handle<Object>> targets;
    std::vector<int> reqShots;

    bool _type1 = false;  // Sets are in use.
    int _targetsLevel = 0;
    int _shots = 0;

private:
    Sequence ChangeSet();

    SequenceHandle change_;
};

}  // namespace trellis::Shooter
