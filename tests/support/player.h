#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/managers.h"
#include "media/rect.h"
#include "support/places.h"
#include "support/test_platform.h"

namespace tolven {

/// Plays the real game, pass by pass, with nothing but the mouse. All its texts are UTF-8. When it
/// waits for something that never comes, it throws.
class Player {
public:
    explicit Player(TestPlatform& machine) : machine_(machine) {}

    /// Starts the program, anew if it was running, and sits through the logos. False if it fails.
    bool launch();
    void closeProgram() { managers_.reset(); }

    // Time. None passes once the game has quit.
    void passes(int count = 1);
    /// Until so many more frames have been presented.
    void frames(int count = 1);
    void wait(std::uint32_t milliseconds);
    void waitUntil(const std::function<bool()>& done, std::string_view what);

    // The mouse. A point is where the cursor's tip goes, and bounds stand for their middle.
    void pointAt(Point tip);
    void pointAt(const Bounds& area) { pointAt(middleOf(area)); }
    /// Returns after the pass in which the game sees the click.
    void click(MouseButton button = MouseButton::Left);
    void click(Point tip);
    void click(const Bounds& area) { click(middleOf(area)); }
    void rightClick() { click(MouseButton::Right); }

    // What is on screen.
    /// In the next frame.
    Pixel pixelAt(Point point);
    /// The name of the block.
    std::string block() const;
    /// All words in the text boxes, once no more of them appear.
    std::string words();
    /// The dialogue box's page; empty when the box is not up.
    std::string dialogue();
    /// Clicks through the dialogue until its box stays closed, and answers all that it said.
    std::string readDialogue();
    /// Reads every dialogue and waits out every event until the room takes clicks again.
    void waitForRoom();

    // The title and the menus.
    /// From the title to the start block, with the opening text read.
    void newGame();
    void loadFromTitle(int slot);
    /// These begin in the room. Saving ends there too.
    void openSystemMenu();
    void save(int slot);
    void load(int slot);
    void quitToTitle();
    /// From the system menu to the room.
    void backToGame();

    // The bag.
    /// Clicks the thing and says yes to the question.
    void take(Point tip);
    void take(const Bounds& area) { take(middleOf(area)); }
    void openBag();
    void closeBag();
    /// In the open bag.
    void select(std::string_view item);
    /// From the room, and back to it.
    void takeInHand(std::string_view item);

    static Point middleOf(const Bounds& area) {
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }

private:
    void waitForBagToClose();

    TestPlatform& machine_;
    std::optional<Managers> managers_;
};

}  // namespace tolven
