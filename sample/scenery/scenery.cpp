#include "scenery/scenery.h"

#include <algorithm>

#include "scenery/views/views.h"

namespace tolven {

namespace {

struct View {
    std::string_view block;
    PaintedView (*paint)();
};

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

std::vector<std::string_view> viewNames() {
    std::vector<std::string_view> names;
    for (const View& view : kViews) names.push_back(view.block);
    return names;
}

PaintedView paintView(std::string_view block) {
    const View* view = std::ranges::find(kViews, block, &View::block);
    return view == std::end(kViews) ? PaintedView{} : view->paint();
}

}  // namespace tolven
