#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::BodyRace {

inline constexpr const char* kHealthyTag = "diet";
inline constexpr const char* kUnhealthyTag = "fat";
// The y of the racer and of the foods.
inline constexpr float kRunningHeight = 0.5F;

// Lays the foods out along the road, as its own children.
class ManageLvl : public Component {
public:
    static inline Handle<ManageLvl> instance;

    void OnStart() override;
    void MakeNewFood();

    int generatedFoods = 0;
    float foodDistance = 5;
    int badFoodRate = 6;  // One food in so many is unhealthy.

    // Scene data.
    int number_of_obstacles = 0;
    std::vector<Template> goodFoods;
    std::vector<Template> badFoods;
};

// Gives way to a new food once the racer has passed it.
class Food : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Object> player;
};

// A tile that leaps ahead when the racer enters its trigger.
class Road : public Component, public ContactListener {
public:
    static constexpr float kLeap = 85;

    void OnTriggerEnter(Collider& other) override;
};

// Shows one of its object's children.
class instonetype : public Component {
public:
    void OnStart() override;
};

}  // namespace trellis::BodyRace
