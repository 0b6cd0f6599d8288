#pragma once

#include <vector>

#include "frame/game_controller.h"
#include "games/riding/sky_flight/seagul.h"

namespace trellis {
class MoveDemo;
}

namespace trellis::SkyFlight {

// Turns flapping arms into the bird's speed and tilted shoulders into its bank, and keeps rings ahead of it.
class GameController_SkyFlight : public GameController {
public:
    static constexpr float kRingHeight = 0.3F;
    static constexpr float kNewRingDistance = 60;
    static inline Handle<GameController_SkyFlight> _instance;

    void OnStart() override;
    void OnUpdate() override;
    void StartGame() override;
    void EndTime() override;

    void PickUp();
    void CreateNewPickup();

    Handle<Seagul> seagul;

    // Scene data. Even levels have the first environment and bird, odd ones the second.
    Template pickupPrefab;
    std::vector<Handle<Object>> startPickups;
    Handle<Object> game1, game2;
    Handle<Object> bird1, bird2;
    Handle<AudioSource> sfxPickup;
    Handle<MoveDemo> tutor1, tutor2;

private:
    Sequence CheckFlaps();
    Vec2 WristHeights() const;
    void FollowFlap(float stroke);
    Sequence TeachSteering();

    Handle<Object> leftHand, rightHand, leftShoulder, righShouder;
    bool _showTutor = false;
    bool _tutorTime1Finished = false;
};

}  // namespace trellis::SkyFlight
