#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace trellis::DualCar {

// Keeps the obstacles as its children. One that is hidden is free.
class NewObjectPoolingScript : public Component {
public:
    using Objects = std::vector<Handle<Object>>;

    static inline Handle<NewObjectPoolingScript> current;

    void OnCreate() override { current = this; }
    void OnStart() override;

    // Null when none is free and the pool may not grow.
    Object* GetBlueCirclePooledObject();
    Object* GetRedCirclePooledObject();
    Object* GetBlueCubePooledObject();
    Object* GetRedCubePooledObject();

    Objects blueCirclePooledObjects, redCirclePooledObjects, blueCubePooledObjects, redCubePooledObjects;

    // Scene data.
    Template blueCirclePooledObject, redCirclePooledObject, blueCubePooledObject, redCubePooledObject;
    int blueCirclePooledAmount = 0, redCirclePooledAmount = 0, blueCubePooledAmount = 0,
        redCubePooledAmount = 0;
    bool willBlueCircleGrow = true, willRedCircleGrow = true, willBlueCubeGrow = true, willRedCubeGrow = true;

private:
    void Add(Objects& objects, const Template& build, int count);
    Object* Take(Objects& objects, const Template& build, bool mayGrow);
};

}  // namespace trellis::DualCar
