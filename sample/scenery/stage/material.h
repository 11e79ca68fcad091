#pragma once

#include <memory>

#include "scenery/stage/geometry.h"
#include "scenery/stage/texture.h"

namespace tolven::scenery {

/// What a solid is made of.
struct Material {
    Spectrum colour = kOnes;
    std::shared_ptr<const Texture> texture{};  ///< Multiplies the colour.
    float tile = 0;    ///< Metres after which the texture repeats; 0 stretches it over each face.
    float relief = 0;  ///< How deep the dark parts of the texture seem to lie.
    float matt = 1;    ///< The share of the light that it scatters.
    float gloss = 0;   ///< Strength of highlights.
    float mirror = 0;  ///< The share of the room that is reflected.
    float glow = 0;    ///< Light of its own. What glows takes no light and casts no shadow.
    float shine = 0;   ///< The share of its colour that shows even in the dark.
    float bevel = 0.008F;  ///< Metres over which a box's edges are rounded.
    bool metal = false;    ///< Highlights take the material's colour.

    Material shaded(float factor) const { return with(&Material::colour, colour * factor); }
    Material rounded(float metres) const { return with(&Material::bevel, metres); }
    Material tiled(float metres) const { return with(&Material::tile, metres); }
    Material shining(float share) const { return with(&Material::shine, share); }
    Material glowing(float strength) const { return with(&Material::glow, strength); }

private:
    template <class T>
    Material with(T Material::*property, T value) const {
        Material changed = *this;
        changed.*property = value;
        return changed;
    }
};

}  // namespace tolven::scenery
