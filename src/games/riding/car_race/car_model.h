#pragma once

#include <array>

#include "art/figure/figure.h"

namespace trellis::CarRace {

struct CarModel {
    Object& body;
    // The white shell, to be given the car's colour.
    MeshRenderer& paint;
    // In the order of `Corner`.
    std::array<Object*, 4> wheels;
    art::Figure& driver;
};

// A toy roadster and its driver, below `car`, whose origin lies midway between the axles. It is 2.7 wide
// and 4.2 long.
CarModel BuildCarModel(Object& car, int driver);

}  // namespace trellis::CarRace
