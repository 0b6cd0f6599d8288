/*
 * Lays a grid of cells over the input for each run of equal strides and puts the anchors of all
 * layers in that run on every cell. The order of the result is fixed: run by run, row by row, cell
 * by cell, then by layer within a cell. With the default options that makes 28 * 28 * 2 + 14 * 14
 * * 2 + 7 * 7 * 6 = 2254 anchors.
 */
#include "tracking/pose/ssd_anchors.h"

#include <cmath>

#include <fmt/core.h>

namespace trellis {
namespace {

using Options = SsdAnchorsCalculator::Options;

// Runs evenly from minScale to maxScale. The index just past the last layer is allowed and gives
// 1, because AddLayerSizes asks for the next layer's scale.
float LayerScale(const Options& options, std::size_t layer) {
    const std::size_t layers = options.strides.size();
    if (layer == layers) return 1;
    const float share = layers == 1 ? 0.5F : static_cast<float>(layer) / static_cast<float>(layers - 1);
    return glm::mix(options.minScale, options.maxScale, share);
}

void AddLayerSizes(const Options& options, std::size_t layer, std::vector<glm::vec2>& sizes) {
    const auto add = [&](float scale, float ratio) {
        const float root = std::sqrt(ratio);
        // Width over height is the ratio and the area stays scale squared: scale 0.5 with ratio 4
        // gives 1 by 0.25. A fixed size still adds one entry for each ratio, so the count stays
        // the same.
        sizes.push_back(options.fixedAnchorSize ? glm::vec2(1) : glm::vec2(scale * root, scale / root));
    };
    const float scale = LayerScale(options, layer);
    for (const float ratio : options.aspectRatios) add(scale, ratio);
    if (options.interpolatedScaleAspectRatio > 0) {
        add(std::sqrt(scale * LayerScale(options, layer + 1)), options.interpolatedScaleAspectRatio);
    }
}

}  // namespace

std::string SsdAnchor::ToString() const {
    return fmt::format("({},{},{},{})", x, y, width, height);
}

std::vector<SsdAnchor> SsdAnchorsCalculator::Generate(const Options& options) {
    std::vector<SsdAnchor> anchors;
    const std::vector<int>& strides = options.strides;
    for (std::size_t layer = 0; layer < strides.size();) {
        // Layers of one stride share their cells.
        const int stride = strides[layer];
        std::vector<glm::vec2> sizes;
        while (layer < strides.size() && strides[layer] == stride) AddLayerSizes(options, layer++, sizes);

        // Rounds up, so a part cell at the edge counts: 225 with stride 32 gives 8 cells, 224
        // gives 7.
        const glm::ivec2 cells = (options.inputSize + stride - 1) / stride;
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            const glm::vec2 centre =
                (glm::vec2(cell % cells.x, cell / cells.x) + options.anchorOffset) / glm::vec2(cells);
            for (const glm::vec2& size : sizes) anchors.push_back({centre.x, centre.y, size.x, size.y});
        }
    }
    return anchors;
}

}  // namespace trellis
