/*
 * Builds a tree of nested boxes over the pieces of a Stage and searches it for the nearest solid
 * or for any that casts a shadow. The constructor makes one leaf for each piece, grow splits them
 * with divide until each node holds one, and search walks the nodes from index 0. The tree points
 * into the stage's pieces and openings, so neither list may change while it is in use.
 */
#include "scenery/stage/solid_tree.h"

#include <algorithm>
#include <tuple>

namespace tolven::scenery {

namespace {

/// Keeps a ray from meeting the surface it starts on.
constexpr float kClearance = 0.0005F;
constexpr int kDeepest = 128;

float surfaceOf(const Extent& extent) {
    const Vec3 size = extent.size();
    // Half the surface is enough, as the sizes are only compared.
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

}  // namespace

SolidTree::SolidTree(const Stage& stage) : openings_(stage.openings) {
    std::vector<Leaf> leaves;
    leaves.reserve(stage.pieces.size());
    for (const Stage::Piece& piece : stage.pieces) {
        leaves.push_back({piece.solid.frame().extent(), &piece});
    }
    if (leaves.empty()) return;
    nodes_.emplace_back();
    grow(0, leaves);
}

void SolidTree::grow(int node, std::span<Leaf> leaves) {
    for (const Leaf& leaf : leaves) nodes_[node].extent.include(leaf.extent);
    if (leaves.size() == 1) {
        nodes_[node].piece = leaves[0].piece;
        return;
    }
    // The cut leaves at least one leaf on each side, so the recursion ends.
    const std::size_t half = divide(leaves);
    const int child = nodes_[node].firstChild = nodes_.size();
    // Resizing may move the nodes, so they are reached by index and no reference is kept across
    // this line.
    nodes_.resize(child + 2);
    grow(child, leaves.first(half));
    grow(child + 1, leaves.subspan(half));
}

/// Orders the leaves and says where to part them so that rays are least likely to enter the halves.
std::size_t SolidTree::divide(std::span<Leaf> leaves) {
    // The fourth order is by size, which takes walls and floors out from among the furniture.
    constexpr int kBySize = 3;
    const auto sort = [&](int order) {
        std::ranges::stable_sort(leaves, {}, [order](const Leaf& leaf) {
            return order == kBySize ? surfaceOf(leaf.extent) : leaf.extent.centre()[order];
        });
    };
    const std::size_t count = leaves.size();
    std::vector<float> costFrom(count);
    float lowestCost = kFar;
    int bestOrder = 0;
    std::size_t bestCut = count / 2;
    for (int order = 0; order <= kBySize; ++order) {
        sort(order);
        Extent before;
        Extent after;
        // Going backwards first stores the cost of each right part, so the forward pass can price
        // each cut in one step. With four leaves, cut 1 costs the surface of one leaf plus three
        // times that around the rest.
        for (std::size_t cut = count - 1; cut > 0; --cut) {
            after.include(leaves[cut].extent);
            costFrom[cut] = surfaceOf(after) * (count - cut);
        }
        for (std::size_t cut = 1; cut < count; ++cut) {
            before.include(leaves[cut - 1].extent);
            const float cost = surfaceOf(before) * cut + costFrom[cut];
            if (cost < lowestCost) {
                std::tie(lowestCost, bestOrder, bestCut) = std::tuple(cost, order, cut);
            }
        }
    }
    sort(bestOrder);
    return bestCut;
}

float SolidTree::distanceTo(const Stage::Piece& piece, const Ray& ray) const {
    const float distance = piece.solid.distance(ray, kClearance);
    if (!piece.pierceable || distance == kFar) return distance;
    // Only the first meeting is tested. Where it lies in an opening, the ray passes the whole
    // piece.
    const auto isOpen = [&](const Extent& opening) { return opening.contains(ray.at(distance)); };
    return std::ranges::any_of(openings_, isOpen) ? kFar : distance;
}

template <bool kForShadow>
SolidTree::Hit SolidTree::search(const Ray& ray, float reach) const {
    struct Waiting {
        int node;
        float enters;
    };
    // Starting from `reach` makes anything farther off count as a miss, with a null solid.
    Hit hit{nullptr, reach};
    const Vec3 slowness = kOnes / ray.along;
    const auto entryInto = [&](int node) {
        const Span span = nodes_[node].extent.crossing(ray.from, slowness);
        // A box behind the ray or off its way gets kFar. One that the ray starts in may have a
        // negative entry.
        return Waiting{node, std::max(span.enters, 0.F) <= span.leaves ? span.enters : kFar};
    };

    Waiting stack[kDeepest];
    int waiting = 0;
    if (!nodes_.empty()) stack[waiting++] = {0, 0};
    while (waiting > 0) {
        Waiting next = stack[--waiting];
        while (next.enters < hit.distance && !nodes_[next.node].piece) {
            const int child = nodes_[next.node].firstChild;
            Waiting farther = entryInto(child + 1);
            next = entryInto(child);
            // The nearer child goes first, so that an early hit rules out much of the rest: after
            // a hit at 2, a waiting box entered at 3 is dropped without being opened.
            if (farther.enters < next.enters) std::swap(next, farther);
            if (farther.enters < hit.distance && waiting < kDeepest) stack[waiting++] = farther;
        }
        if (!(next.enters < hit.distance)) continue;

        const Stage::Piece& piece = *nodes_[next.node].piece;
        // Solids that glow cast no shadow, or a lamp's own bulb could block its light.
        if (kForShadow && piece.solid.material().glow > 0) continue;
        const float distance = distanceTo(piece, ray);
        if (distance >= hit.distance) continue;
        hit = {&piece.solid, distance};
        if (kForShadow) break;
    }
    return hit;
}

SolidTree::Hit SolidTree::firstHit(const Ray& ray) const {
    return search<false>(ray, kFar);
}

bool SolidTree::blocks(const Ray& ray, float reach) const {
    return search<true>(ray, reach).solid != nullptr;
}

}  // namespace tolven::scenery
