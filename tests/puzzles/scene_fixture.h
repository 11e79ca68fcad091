#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_fixture.h"
#include "support/scene_player.h"
#include "ui/cursor_sprite.h"

namespace tolven {

/// A hall with a hot spot for each scene, every block that a scene leads to, and stand-ins for the
/// scenes' pictures.
class SceneFixture : public GameFixture {
public:
    static constexpr int kBottleFrames = 4;

protected:
    SceneFixture();

    /// Starts a new game, unless one is running, and clicks the scene's hot spot. The machine's
    /// records begin here.
    void enter(PuzzleKind kind);
    static Bounds spotOf(PuzzleKind kind);
    static std::string nameOf(PuzzleKind kind);

    /// From now on each pass is a frame, and a step of an action scene too.
    void slowDown() { machine.mouse().millisecondsPerRead = 51; }
    /// Clicks with the corner of the cursor's picture, not its tip, on that point.
    void clickWithCorner(Point corner);

    static bool inScene();
    static CursorKind cursor();
    /// The sounds since the last call.
    std::vector<std::string> heard();
    /// Whether the next frame shows that small stand-in with its corner exactly there.
    bool drawnAt(Point corner, std::string_view picture, int frame = 0);
    /// The same of the frame that is on screen now.
    bool isDrawnAt(Point corner, std::string_view picture, int frame = 0);
    /// Whether that picture follows the mouse.
    bool holds(std::string_view picture);

    ScenePlayer scenes{player, machine};

private:
    bool playing_ = false;
};

}  // namespace tolven
