/*
 * Paints a stage once as the background, then turns later changes into sprites and films to lay
 * over it. A change is tried out by rehearse(), which hands back the changed stage and restores
 * the old one; repainted() blends the changed area into a copy of scene_, and cutOut() drops the
 * pixels that hardly differ from scene_. So scene_ is the shared yardstick: furnish the stage
 * first, then call paintBackground(), and only then make sprites and effects.
 */
#include "scenery/studio.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "paint/motifs.h"
#include "paint/palette.h"
#include "scenery/effects.h"
#include "scenery/stage/painter.h"

namespace tolven::scenery {

namespace {

/// What the pointer can reach, less the strip at the bottom that leads back.
constexpr Bounds kReach{11, 7, 619, 340};
constexpr int kSmallestThing = 34;
/// Room around a sprite for its shadow, which fades out across it.
constexpr int kShadowMargin = 16;
/// A pixel whose channels differ by less than this in all is left to the background.
constexpr int kUnnoticed = 7;

Bounds withShadow(Bounds bounds) {
    return within(grown(bounds, kShadowMargin, kShadowMargin), kWholeView);
}

// Adds up the gaps in the three low bytes and ignores the top one: 0x102030 against 0x122331 gives
// 2 + 3 + 1 = 6, which is still under kUnnoticed.
int difference(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
    }
    return sum;
}

/// Lays a patch on the view so that no seam shows.
void blendIn(Canvas& view, const Canvas& patch, Bounds area) {
    constexpr int kSteps = 6;
    constexpr double kStepWidth = 2;
    // Along the edge of the view there is nothing to meet.
    constexpr int kOutside = kSteps * kStepWidth;
    // The box reaches 12 pixels beyond an edge shared with the view, so even the last inset of 10
    // leaves that edge at full strength.
    const Box fading =
        boxOf({area.left > 0 ? area.left : -kOutside, area.top > 0 ? area.top : -kOutside,
               area.right + (area.right < kWholeView.right ? 0 : kOutside),
               area.bottom + (area.bottom < kWholeView.bottom ? 0 : kOutside)});
    for (int step = 0; step < kSteps; ++step) {
        const auto inside = view.scope().clip(rectangle(fading.inset(step * kStepWidth)));
        // The shares 1/6, 1/5 and so on up to 1 add up evenly: a ring covered by n of the six
        // steps shows n/6 of the patch, and the middle shows it whole.
        view.draw(patch, boxOf(area).at(0, 0), 1.0 / (kSteps - step));
    }
}

}  // namespace

Studio::Studio(const Camera& camera) : camera_(camera), scene_(kRoomViewSize) {}

void Studio::paintBackground() {
    scene_ = painted(stage_, kWholeView);
    view_.background = opaqueImage(scene_);

    ByName<Bounds> seen;
    for (const Stage::Piece& piece : stage_.pieces) {
        if (!piece.thing.empty()) {
            seen[piece.thing] = around(seen[piece.thing], camera_.boundsOf({&piece, 1}));
        }
    }
    for (const auto& [name, bounds] : seen) thing(name, bounds);
}

void Studio::thing(std::string_view name, Bounds bounds) {
    const auto lacking = [](int length) { return std::max(0, kSmallestThing - length + 1) / 2; };
    // A width of 30 lacks (34 - 30 + 1) / 2 = 2 on either side and becomes 34. The cut to kReach
    // comes last, so near the edge a thing may stay smaller.
    view_.things[std::string(name)] =
        within(grown(bounds, lacking(bounds.size().width), lacking(bounds.size().height)), kReach);
}

// The places used by `change` write to stage_ itself, so the change is made there and undone by
// the swap at the end. New pieces must be appended, since `added` runs from the first unsettled
// piece to the end.
Studio::Take Studio::rehearse(const Change& change) {
    // Marking what stands already tells it from what is added, whatever the change removes.
    Stage before = stage_;
    for (Stage::Piece& piece : stage_.pieces) piece.settled = true;
    change();
    const auto added = std::ranges::find(stage_.pieces, false, &Stage::Piece::settled);
    const Bounds bounds = camera_.boundsOf({added, stage_.pieces.end()});
    return {std::exchange(stage_, std::move(before)), bounds};
}

Canvas Studio::painted(const Stage& stage, Bounds area) const {
    Canvas canvas = paintStage(stage, camera_, area);
    if (countdownExpected_) {
        // The shading is placed in view coordinates, but this canvas begins at the area's corner.
        const auto inView = canvas.scope().move(vecOf(area.topLeft()) * -1);
        shadeCountdownCorner(canvas);
    }
    return canvas;
}

Canvas Studio::repainted(const Stage& stage, Bounds area) const {
    Canvas changed = scene_.copy();
    blendIn(changed, painted(stage, area), area);
    return changed;
}

IndexedImage Studio::cutOut(const Canvas& changed, Bounds area) const {
    Canvas patch = changed.part(area.topLeft(), area.size());
    if (!spritesKeyed_) return opaqueImage(patch);
    const Canvas behind = scene_.part(area.topLeft(), area.size());
    std::ranges::transform(patch.pixels(), behind.pixels(), patch.pixels().begin(),
                           [](std::uint32_t now, std::uint32_t before) {
                               return difference(now, before) < kUnnoticed ? 0 : now;
                           });
    return keyedImage(patch);
}

void Studio::addSprite(std::string_view name, const Canvas& changed, Bounds area) {
    view_.sprites[std::string(name)] = {area.topLeft(), cutOut(changed, area)};
}

void Studio::replacement(std::string_view name, std::string_view thing, const Change& change) {
    const Take take = rehearse([&] {
        // The thing goes first, because the change may add pieces under the same name, which would
        // otherwise be removed too.
        stage_.remove(thing);
        change();
    });
    // The old thing's bounds are included so that its picture is covered even where nothing new
    // stands. The name must have been noted before, as at() throws otherwise.
    const Bounds area = withShadow(around(take.added, view_.things.at(std::string(thing))));
    addSprite(name, repainted(take.stage, area), area);
}

void Studio::lastingSprite(std::string_view name, const Change& change) {
    Take take = rehearse(change);
    Canvas changed = repainted(take.stage, withShadow(take.added));
    // The sprite has to be cut before scene_ takes the new picture, or every pixel would match.
    addSprite(name, changed, withShadow(take.added));
    scene_ = std::move(changed);
    stage_ = std::move(take.stage);
}

void Studio::item(std::string_view name, const Change& change) {
    const Take take = rehearse(change);
    Canvas changed = repainted(take.stage, withShadow(take.added));
    paintSparkle(changed, boxOf(take.added).at(0.8, 0.2), 10, rgb(0xFFF4D8));
    addSprite(name, changed, withShadow(take.added));
    thing(name, grown(take.added, 2, 2));
}

void Studio::picture(std::string_view name, const Canvas& canvas, Point position) {
    view_.sprites[std::string(name)] = {position, opaqueImage(canvas)};
}

void Studio::animation(std::string_view name, int frames, const Move& move) {
    std::vector<Take> takes;
    Bounds swept;
    for (int frame = 0; frame < frames; ++frame) {
        takes.push_back(rehearse([&] { move(1.0 * frame / frames); }));
        swept = around(swept, takes.back().added);
    }
    // The frames share one area, known only after the last rehearsal, so that a single position
    // serves the whole film.
    const Bounds area = withShadow(swept);
    ViewAnimation& film = view_.animations[std::string(name)] = {area.topLeft(), {}};
    for (const Take& take : takes) film.frames.push_back(cutOut(repainted(take.stage, area), area));
}

void Studio::effect(std::string_view name, int frames, Bounds area, const Overpaint& overpaint) {
    area = within(area, kWholeView);
    ViewAnimation& film = view_.animations[std::string(name)] = {area.topLeft(), {}};
    for (int frame = 0; frame < frames; ++frame) {
        // What the overpaint puts outside `area` is dropped, and what crosses its border fades out
        // there.
        Canvas painted = scene_.copy();
        overpaint(painted, 1.0 * frame / frames);
        Canvas changed = scene_.copy();
        blendIn(changed, painted.part(area.topLeft(), area.size()), area);
        film.frames.push_back(cutOut(changed, area));
    }
}

Bounds Studio::areaAround(const Place& place, double halfWidth, double below, double above) const {
    const auto [x, y] = pointOf(place);
    const double scale = scaleOf(place);
    // Rows count downwards, so `above` is subtracted and `below` added.
    return {static_cast<int>(x - halfWidth * scale), static_cast<int>(y - above * scale),
            static_cast<int>(x + halfWidth * scale), static_cast<int>(y + below * scale)};
}

}  // namespace tolven::scenery
