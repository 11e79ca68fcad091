#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tolven {

// The traces that the game itself sets, under the names by which a house asks for them.
constexpr std::string_view kWineRackSolved = "wine rack solved";
constexpr std::string_view kKeyBlocksSolved = "key blocks solved";
constexpr std::string_view kDialSolved = "dial solved";
constexpr std::string_view kCandlesSolved = "candles solved";
constexpr std::string_view kDollSolved = "doll solved";
constexpr std::string_view kKeypadSolved = "keypad solved";
constexpr std::string_view kHolyCreatureMade = "holy creature made";

/// The dialogue texts that the game asks for by number.
enum class FixedLine {
    DollSolved = 995,
    WineOrderWrong = 998,
    CandlesSolved = 1002,
    GumTaken = 1069,
    GumStillSweet = 1070,
    GumChewed = 1071,
    AttackSurvived = 1113,
    WineRackSolved = 1406,
};

/// Gives each name the next number when it is first mentioned.
class Numbering {
public:
    explicit Numbering(int first = 0) : next_(first) {}

    int id(std::string_view name);
    /// `id` lies below the first free number.
    void fix(int id, std::string_view name);
    const std::map<int, std::string>& names() const { return names_; }

private:
    std::map<int, std::string> names_;
    int next_;
};

/// Everything that a house's files refer to by number. All names are UTF-8.
struct HouseNames {
    HouseNames();

    Numbering items;
    Numbering events;
    Numbering cursors;
    Numbering rooms;
    Numbering footsteps;
    Numbering blocks;
    Numbering traces;
    Numbering dialogue;
};

}  // namespace tolven
