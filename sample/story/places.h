#pragma once

#include <string_view>

namespace tolven::story {

/// A room, with what the player hears in it.
struct Area {
    std::string_view room;
    std::string_view music;
    std::string_view footstep;
};

/// A view of an area.
struct Place {
    Area area;
    std::string_view block;
};

// The game itself names most of these blocks, the rooms "H" and "U" and the rooms of disc two.

constexpr Area kHall{"H", "Smainhall-2", "Efootstep"};
constexpr Place kGreatHall{kHall, "h19"};
constexpr Place kEntrance{kHall, "h20"};
constexpr Place kLanding{kHall, "h21"};

constexpr Area kStudy{"S", "Smainhall-2", "Efootstep"};
constexpr Place kLibrary{kStudy, "s01"};
constexpr Place kDesk{kStudy, "s02"};

constexpr Area kCellar{"C", "Scellar", "Estonestep"};
constexpr Place kStoreroom{kCellar, "C010"};
constexpr Place kWineCellar{kCellar, "C012"};
constexpr Place kRackShut{kCellar, "C055"};
constexpr Place kRackOpen{kCellar, "C012-1"};

constexpr Area kBoilerRoom{"B", "Scellar", "Estonestep"};
constexpr Place kBoiler{kBoilerRoom, "boil001"};
constexpr Place kVaultShut{kBoilerRoom, "boil009"};
constexpr Place kVaultOpen{kBoilerRoom, "boil022"};

constexpr Area kChapel{"U", "Schapel", "Efootstep"};
constexpr Place kNave{kChapel, "pray1"};
constexpr Place kCloset{kChapel, "pray2"};
constexpr Place kDollAsleep{kChapel, "Puzzlefront"};
constexpr Place kDollAwake{kChapel, "Puzzleright"};
constexpr Place kAltarDark{kChapel, "Pray09"};
constexpr Place kAltarLit{kChapel, "Pray10"};

constexpr Area kPassage{"Exr", "Smainhall-2", "Efootstep"};
constexpr Place kSteelDoorShut{kPassage, "Exr0012"};
constexpr Place kSteelDoorOpen{kPassage, "Exr0013"};

constexpr Place kTunnel{{"UD지하통로1", "Sdepths", "Estonestep"}, "ud01"};
constexpr Place kCave{{"B3지하동굴통로", "Sdepths", "Estonestep"}, "c"};
constexpr Place kSanctum{{"UD지하제단", "Sdepths", "Estonestep"}, "ud10"};

}  // namespace tolven::story
