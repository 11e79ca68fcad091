#pragma once

#include <string_view>

#include "play/visitor.h"

namespace tolven {

/// Wins the sample house from any point of a play, by fetching whatever the next thing needs. It
/// throws when the house no longer lets it.
class Finisher {
public:
    Finisher(Player& player, TestPlatform& machine)
        : player_(player), machine_(machine), visitor_(player, machine) {}

    /// From the room, with empty hands, to the title.
    void finish();

private:
    void goTo(std::string_view block);
    /// Solves whatever makes that block come to be, or lets the player into it.
    void open(std::string_view block);
    void step(std::string_view exit, std::string_view block);
    void solve(PuzzleKind puzzle, std::string_view block, std::string_view spot);
    void lightFlashlight();

    void fetch(std::string_view item);
    void tryToTake(std::string_view spot);
    void fetchGreenBlock();
    void chewGum();
    void makeHolyCross();

    Player& player_;
    TestPlatform& machine_;
    Visitor visitor_;
};

}  // namespace tolven
