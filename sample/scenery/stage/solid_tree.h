#pragma once

#include <span>
#include <vector>

#include "scenery/stage/stage.h"

namespace tolven::scenery {

/// A stage's solids sorted into nested boxes, so that a ray meets only the few near its way.
class SolidTree {
public:
    struct Hit {
        const Solid* solid = nullptr;
        float distance = kFar;
    };

    /// The stage outlives the tree.
    explicit SolidTree(const Stage& stage);

    Hit firstHit(const Ray& ray) const;
    /// Whether anything that casts a shadow lies on the ray within `reach`.
    bool blocks(const Ray& ray, float reach) const;

private:
    struct Leaf {
        Extent extent;
        const Stage::Piece* piece;
    };
    /// Holds one piece, or else the two nodes from `firstChild` on.
    struct Node {
        Extent extent{};
        int firstChild = 0;
        const Stage::Piece* piece = nullptr;
    };

    void grow(int node, std::span<Leaf> leaves);
    static std::size_t divide(std::span<Leaf> leaves);
    float distanceTo(const Stage::Piece& piece, const Ray& ray) const;
    template <bool kForShadow>
    Hit search(const Ray& ray, float reach) const;

    std::span<const Extent> openings_;
    std::vector<Node> nodes_;
};

}  // namespace tolven::scenery
