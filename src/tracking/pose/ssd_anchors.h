#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace trellis {

// A centre and a size, normalized, with y from the top.
struct SsdAnchor {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const SsdAnchor&) const = default;
    std::string ToString() const;
};

struct SsdAnchorsCalculator {
    // The defaults are the pose detector's.
    struct Options {
        glm::ivec2 inputSize{224, 224};
        float minScale = 0.1484375F;
        float maxScale = 0.75F;
        glm::vec2 anchorOffset{0.5F, 0.5F};
        // One for each layer.
        std::vector<int> strides{8, 16, 32, 32, 32};
        std::vector<float> aspectRatios{1};
        // When positive, each layer has one more anchor, between its scale and the next one's.
        float interpolatedScaleAspectRatio = 1;
        // Every anchor is 1 by 1.
        bool fixedAnchorSize = true;
    };

    static std::vector<SsdAnchor> Generate(const Options& options);
};

}  // namespace trellis
