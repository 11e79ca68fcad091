#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenery/stage/solid.h"

namespace tolven::scenery {

struct Lamp {
    Vec3 position{};
    Spectrum light{};     ///< As it falls on something one metre off.
    float radius = 0.1F;  ///< The larger, the softer its shadows. With 0 it casts none.
    float halo = 0;       ///< Metres of glowing air around it.
    bool shaded = false;  ///< A lampshade lets most of the light out above and below.
};

/// The moon's light through a window.
struct Moonbeam {
    /// Leads to where the panes run from -1 to 1, and z is the metres that the light has come.
    Frame toWindow;
    Vec3 along;
    Spectrum light;
};

/// Everything that stands in a room, and the light it stands in. Furnish it through a Place.
struct Stage {
    struct Piece {
        Solid solid;
        std::string thing;     ///< The named thing it is part of, if any.
        bool pierceable;       ///< A wall or floor, which openings pass through.
        bool settled = false;  ///< Stood there before the change that is being painted.
    };

    std::vector<Piece> pieces;
    std::vector<Extent> openings;
    std::vector<Lamp> lamps;
    std::vector<Moonbeam> moonbeams;
    Spectrum ambient = spectrum(0x3A4256);  ///< The light that comes from nowhere.
    Spectrum mistColour{};
    float mist = 0;  ///< The share of the view that each metre of air hides.
    float exposure = 1;

    void remove(std::string_view thing) {
        std::erase_if(pieces, [&](const Piece& piece) { return piece.thing == thing; });
    }
};

}  // namespace tolven::scenery
