#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "puzzles/answers.h"
#include "puzzles/puzzle_dispatcher.h"
#include "support/player.h"

namespace tolven {

// Where a player finds things in the puzzles. Places and holders count from 1.
namespace place {

Point shelfBottle(Hue hue);
Point rackPlace(int number);
constexpr int kCountingPlaces[] = {1, 3, 4, 6};
constexpr Point kRackCheck{408, 300};

constexpr Point kDialPlusFour{305, 245};
constexpr Point kDialPlusSeven{305, 280};
constexpr Point kDialMinusNine{395, 282};

constexpr Point dollButton(int number) {
    return {152, 216 + 43 * number};
}

Point candle(Hue hue);
Point candleHolder(int number);
Point keyBlock(Hue hue);
Point keyTarget(int number);

Point keypadDigit(char digit);
constexpr Point kKeypadEnter{325, 310};

Point wayOut(PuzzleKind puzzle);

}  // namespace place

/// Plays the puzzles and the action scenes with the mouse, whatever their pictures look like.
class ScenePlayer {
public:
    enum class Side { Left, Centre, Right };

    ScenePlayer(Player& player, TestPlatform& machine) : player_(player), machine_(machine) {}

    // Each of these waits for its scene to begin, expects it untouched, and returns after the pass
    // in which it ends. Whatever text follows is left unread.
    /// Solves a puzzle, or wins an action scene.
    void solve(PuzzleKind kind);
    void leave(PuzzleKind puzzle);
    void lose(PuzzleKind actionScene);

    // Single moves.
    /// Clicks the one and then the other.
    void carry(Point from, Point to);
    /// Without the enter key.
    void type(std::string_view digits);
    /// Pushes the pointer well to that side, or puts it in the middle.
    void push(Side side);
    /// These wait until the next blow is aimed, and tell where to; nowhere if the scene ends first.
    std::optional<Side> awaitStrike(Side stand);
    std::optional<Side> awaitShot(Side stand);

private:
    void waitForScene();
    void waitForEnd();
    std::optional<int> luckOfPassThat(const std::function<bool()>& happened);
    void fillWineRack();
    void turnDial();
    void faceAxe(bool dodge);
    void faceGun(bool dodge);
    Side answerBlow(Side stand, Side blow, bool dodge);

    Player& player_;
    TestPlatform& machine_;
};

}  // namespace tolven
