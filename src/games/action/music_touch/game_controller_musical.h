#pragma once

#include "frame/game_controller.h"

namespace trellis::Musical {

// Thirty seconds of free play, without a score: two effects follow the wrists and play what they touch.
class GameController_Musical : public GameController {
public:
    static inline Handle<GameController_Musical> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;

    Handle<Object> handR;
    Handle<Object> handL;

    // Scene data. Their local positions follow the hands' world positions.
    Handle<Object> effectR;
    Handle<Object> effectL;

private:
    void Follow(Object& effect, const Object& hand) const;
};

}  // namespace trellis::Musical
