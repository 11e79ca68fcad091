#pragma once

#include <vector>

#include "paint/canvas.h"
#include "scenery/stage/geometry.h"

namespace tolven::scenery {

/// A painted canvas made ready to be laid on solids. Places run from 0 to 1 and repeat.
class Texture {
public:
    explicit Texture(const Canvas& canvas);

    /// The colour averaged over about `spread` of the width, so that far patterns do not shimmer.
    Spectrum at(float across, float down, float spread) const;
    bool isClearAt(float across, float down) const;
    /// The share of the width that one dot takes.
    float grain() const { return 1.F / levels_[0].size.width; }

private:
    struct Level {
        Size size;
        std::vector<Spectrum> dots;

        Level halved() const;
        Spectrum at(float across, float down) const;
    };

    std::vector<Level> levels_;
    std::vector<bool> clear_;
};

}  // namespace tolven::scenery
