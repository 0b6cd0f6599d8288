#pragma once

#include "frame/level_ladder.h"
#include "games/action/fruit_cut/fruit.h"

namespace trellis::FruitCutter {

// Throws up fruit, and from level 2 bombs, for both hands to cut. It climbs the ladder from level 0 on a
// timer of its own, and never ends the play.
class GameManager : public LevelLadder {
public:
    static inline Handle<GameManager> _instance;

    GameManager();

    void OnStart() override;
    void OnDisable() override { StopAllSequences(); }
    void StartGame() override;
    void IncreaseScore();
    void DecreaseScore();

    Event<> thrown;
    Event<> levelGained;

    Handle<Collider> spawnArea;
    Handle<Blade> rightHand;
    Handle<Blade> leftHand;
    std::vector<Template> fruitPrefabs;
    Template bombPrefab;
    Handle<AudioSource> _music;
    std::string _hit = art::sound::kSlice;
    std::string _out = art::sound::kWrong;

    float bombChance = 0;
    float _minSpawnDelay = 3;
    float minAngle = -10;
    float maxAngle = 10;
    float minForce = 40;
    float maxForce = 50;

private:
    void DifficultyStep() override;
    void OnBannerGone() override;
    Sequence Spawn();
    void Throw();
};

}  // namespace trellis::FruitCutter
