#pragma once

#include <vector>

#include "art/mesh_builder.h"
#include "engine/render/environment.h"

namespace trellis::art {

/// A place and a time of day. `Hall` and `Stage` are indoors.
enum class Theme { Park, Beach, Autumn, Snow, Canyon, Blossom, SunsetCity, Night, Hall, Stage };

/// One kind of thing that a landscape scatters.
struct Scenery {
    void (*add)(MeshBuilder&, const Placement&, Color);
    std::vector<Color> colors;
    float scale = 1;
    /// How common it is among the others of its list.
    int weight = 1;
};

struct ThemeLook {
    /// Colours and sun; the distances are set by whoever builds the landscape.
    Atmosphere air;
    Color ground;
    Color groundPatch;
    /// A playing surface and its border that suit the theme.
    Color court;
    Color courtBorder;

    /// From near to far.
    std::vector<Scenery> details;
    std::vector<Scenery> trees;
    std::vector<Scenery> buildings;
    std::vector<Scenery> landmarks;
    std::vector<Scenery> hills;
    std::vector<Scenery> peaks;

    /// 0..1: the share of the land under trees.
    float woodland = 0.55f;
    Paint clouds{Rgb(0xCFE4FA), kWhite};
    /// The land is an island.
    bool sea = false;
    /// Moon and stars, and buildings that glow.
    bool night = false;
};

const ThemeLook& LookOf(Theme theme);

}  // namespace trellis::art
