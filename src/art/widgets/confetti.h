#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace trellis {
class Image;
}

namespace trellis::art {

// Fires paper from both bottom corners of the screen each time its object, which lies at the centre of a
// canvas, is shown. Runs in real time.
class Confetti : public Component {
public:
    // By then the last piece has fallen off the screen.
    static constexpr float kSeconds = 5;

    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Piece {
        Handle<Image> image;
        Vec2 velocity;
        float spin;
    };

    std::vector<Piece> pieces_;
    Rng random_;
    float age_ = 0;
};

}  // namespace trellis::art
