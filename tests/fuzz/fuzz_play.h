#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/player.h"
#include "support/test_platform.h"

namespace tolven {

/// The input of a fuzzer that plays: a line of moves, then the contents of a file.
struct PlayInput {
    std::string_view moves;
    std::string_view file;

    static PlayInput parse(std::string_view input);
    std::string bytes() const;
};

/// One run of the real game in the fuzzers' house, with a frame in every pass.
class FuzzPlay {
public:
    FuzzPlay();

    /// Before the game starts.
    void replaceFile(std::string_view path, std::string bytes);

    void startNewGame();
    void loadFirstSlot();
    /// Each byte is a move: a small letter clicks that cell, the keys of `kButtons` click theirs,
    /// '!' is a right click, '.' a short wait, 'w' a long one, and '~' leaves out the next click.
    void play(std::string_view moves);
    /// The record text of the game as it stands, which must be fit to load. None outside a game.
    std::optional<std::string> save();

private:
    void move(char key, bool clicks);
    void cancelDiscPrompt();

    TestPlatform machine_;
    Player player_{machine_};
    int readsInMove_ = 0;
};

}  // namespace tolven
