/*
 * Hands out the numbers by which a house's files refer to names, with some traces fixed in
 * advance.
 */
#include "writers/house_names.h"

#include <utility>

namespace tolven {
namespace {

constexpr std::pair<int, std::string_view> kFixedTraces[] = {
    {16, kWineRackSolved}, {56, kKeyBlocksSolved}, {57, kDialSolved},        {58, kCandlesSolved},
    {85, kDollSolved},     {105, kKeypadSolved},   {107, kHolyCreatureMade},
};
// New traces start above the highest fixed one, 107. A fixed number at or above the start could be
// overwritten by `id()`.
constexpr int kFirstFreeTrace = 200;
constexpr int kFirstFreeDialogue = 2000;

}  // namespace

// A known name returns its number, fixed or not; a new one takes `next_`, which then moves on.
int Numbering::id(std::string_view name) {
    for (const auto& [id, known] : names_) {
        if (known == name) return id;
    }
    fix(next_, name);
    return next_++;
}

void Numbering::fix(int id, std::string_view name) {
    names_[id] = name;
}

HouseNames::HouseNames() : traces(kFirstFreeTrace), dialogue(kFirstFreeDialogue) {
    for (const auto& [id, name] : kFixedTraces) traces.fix(id, name);
    // A block that names no footstep gets number 0.
    footsteps.id("Efootstep");
}

}  // namespace tolven
