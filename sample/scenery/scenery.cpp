/*
 * Paints the views of a fixed table at the same time, one task for each, and gathers the finished
 * pictures in a map by block name.
 */
#include "scenery/scenery.h"

#include <future>
#include <string_view>

#include "scenery/views/views.h"

namespace tolven {

namespace {

struct View {
    std::string_view block;
    PaintedView (*paint)();
};

// A block name may appear only once, since emplace keeps the first entry and drops a later one.
constexpr View kViews[] = {
    {"h19", scenery::greatHall},
    {"h20", scenery::entrance},
    {"h21", scenery::landing},
    {"s01", scenery::study},
    {"s02", scenery::deskCloseUp},
    {"C010", scenery::storeroom},
    {"C012", scenery::wineCellar},
    {"C055", scenery::wineRackShut},
    {"C012-1", scenery::wineRackOpen},
    {"boil001", scenery::boilerRoom},
    {"boil009", scenery::vaultShut},
    {"boil022", scenery::vaultOpen},
    {"pray1", scenery::chapel},
    {"pray2", scenery::secretCloset},
    {"Puzzlefront", scenery::dollChestShut},
    {"Puzzleright", scenery::dollChestOpen},
    {"Pray09", scenery::altarUnlit},
    {"Pray10", scenery::altarLit},
    {"Exr0012", scenery::steelDoorShut},
    {"Exr0013", scenery::steelDoorOpen},
    {"ud01", scenery::tunnel},
    {"ud10", scenery::cavern},
};

}  // namespace

ByName<PaintedView> paintViews() {
    ByName<std::future<PaintedView>> work;
    for (const auto& [block, paint] : kViews) {
        // Without the async policy a task might wait until get and run alone. The painters overlap
        // in time, so anything they share must bear concurrent use.
        work.emplace(block, std::async(std::launch::async, paint));
    }
    ByName<PaintedView> views;
    // Waits for each view in turn; an exception thrown by a painter comes out here.
    for (auto& [block, view] : work) views.emplace(block, view.get());
    return views;
}

}  // namespace tolven
