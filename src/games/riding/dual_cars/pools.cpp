/*
 * Hands out hidden obstacles from four lists, filled at the start and grown by need. Hiding an
 * object is all it takes to give it back, as Take judges by visibility alone.
 */
#include "games/riding/dual_cars/pools.h"

namespace trellis::DualCar {

void NewObjectPoolingScript::OnStart() {
    Add(blueCirclePooledObjects, blueCirclePooledObject, blueCirclePooledAmount);
    Add(redCirclePooledObjects, redCirclePooledObject, redCirclePooledAmount);
    Add(blueCubePooledObjects, blueCubePooledObject, blueCubePooledAmount);
    Add(redCubePooledObjects, redCubePooledObject, redCubePooledAmount);
}

Object* NewObjectPoolingScript::GetBlueCirclePooledObject() {
    return Take(blueCirclePooledObjects, blueCirclePooledObject, willBlueCircleGrow);
}

Object* NewObjectPoolingScript::GetRedCirclePooledObject() {
    return Take(redCirclePooledObjects, redCirclePooledObject, willRedCircleGrow);
}

Object* NewObjectPoolingScript::GetBlueCubePooledObject() {
    return Take(blueCubePooledObjects, blueCubePooledObject, willBlueCubeGrow);
}

Object* NewObjectPoolingScript::GetRedCubePooledObject() {
    return Take(redCubePooledObjects, redCubePooledObject, willRedCubeGrow);
}

void NewObjectPoolingScript::Add(Objects& objects, const Template& build, int count) {
    // Made hidden, and so free at once.
    for (int i = 0; i < count; ++i) objects.emplace_back(object.Instantiate(build).SetActive(false));
}

// Gives the first hidden object without showing it, so the caller must activate it before the next
// Take or get the same one again. With 3 shown out of 3, a pool that may grow makes a fourth and
// returns that.
Object* NewObjectPoolingScript::Take(Objects& objects, const Template& build, bool mayGrow) {
    for (const auto& pooled : objects) {
        if (!pooled->IsActiveInHierarchy()) return pooled.Get();
    }
    if (!mayGrow) return nullptr;
    Add(objects, build, 1);
    return objects.back().Get();
}

}  // namespace trellis::DualCar
