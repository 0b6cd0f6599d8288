#pragma once

#include "art/figure/mimic.h"
#include "engine/scene/component.h"

namespace trellis {

// Makes the figure on its object copy the tracked player.
class Reflection : public Component {
public:
    explicit Reflection(const art::MimicOptions& options = {}) : options_(options) {}

    void OnUpdate() override;

private:
    art::MimicOptions options_;
};

}  // namespace trellis
