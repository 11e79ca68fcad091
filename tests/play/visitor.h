#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/player.h"
#include "support/scene_player.h"

namespace tolven {

/// The way through the sample house, in the order of docs/walkthrough.md.
enum class Step {
    Entrance,
    Study,
    Doll,
    Candles,
    Storeroom,
    Grate,
    WineRack,
    BoilerRoom,
    KeyBlocks,  ///< Ends in the steam, where no game can be saved.
    Dial,
    HolyCross,
    Keypad,
    Axe,
    Duel,
    Altar,  ///< Ends at the title.
};

constexpr int kStepCount = static_cast<int>(Step::Altar) + 1;

/// A player who knows the sample house, and its hot spots by name. It throws when the house does
/// not answer as expected.
class Visitor {
public:
    Visitor(Player& player, TestPlatform& machine) : player_(player), scenes_(player, machine) {}

    /// Each step begins where the one before it ends; the first, in a new game.
    void play(Step step);
    /// Both are included.
    void play(Step first, Step last);

    /// Clicks a hot spot of the block on screen, and answers all that is said until the game
    /// waits for the player again: in the room, at a question, in a scene or at the title.
    std::string touch(std::string_view spot);
    /// Through these exits, to that block.
    void walk(std::initializer_list<std::string_view> exits, std::string_view goal);
    void take(std::string_view spot);
    std::string use(std::string_view item, std::string_view spot);
    void combine(std::string_view one, std::string_view other);
    void drop(std::string_view item);
    /// Plays the scene that is up, and reads what follows.
    void solve(PuzzleKind scene);
    std::string settle();

    ScenePlayer& scenes() { return scenes_; }

private:
    void equipAtTheEntrance();
    void searchTheStudy();
    void wakeTheDoll();
    void lightTheCandles();
    void crossTheStoreroom();
    void fishInTheGrate();
    void openTheWineRack();
    void searchTheBoilerRoom();
    void openTheVault();
    void coolTheBoiler();
    void makeTheHolyCross();
    void goBelow();
    void passTheAxe();
    void passTheGun();
    void sealTheShadow();

    Player& player_;
    ScenePlayer scenes_;
};

}  // namespace tolven
