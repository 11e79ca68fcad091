#pragma once

#include <memory>
#include <string>

#include "core/global.h"
#include "platform/platform.h"
#include "puzzles/scene.h"

namespace tolven {

enum class PuzzleKind {
    WineRack,
    Temperature,
    Doll,
    KeyBlocks,
    Candles,
    AxeDodge,
    None,
    Shootout,
    Keypad
};

/// Holds the one running scene, and turns its end into what follows from it in the house.
class PuzzleDispatcher {
public:
    static PuzzleKind kindByName(const std::string& name);

    /// The game is in puzzle mode already. An unknown name returns it to room play.
    void start(const std::string& name);
    void update();
    void draw();
    void destroyScene() { scene_.reset(); }

    /// Whether the running scene takes that entry of its files. Without a scene nothing is taken.
    bool takesSprite(const std::string& name) const;
    bool takesAnimation(const std::string& name) const;
    /// Null without a scene.
    DisplayObject* attachSprite(const std::string& name);
    DisplayObject* attachAnimation(const std::string& name);

private:
    void stepActionScene();
    void stepPuzzle();
    void closeScene();

    std::unique_ptr<Scene> scene_;
    PuzzleKind kind_ = PuzzleKind::None;
    Tick lastActionStep_ = 0;
};

extern Global<PuzzleDispatcher> puzzleDispatcher;

}  // namespace tolven
