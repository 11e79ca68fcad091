#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.h"
#include "media/input_devices.h"
#include "rooms/hero_state.h"
#include "support/game_fixture.h"

namespace tolven {

using testing::ElementsAre;
using testing::IsEmpty;

// Five places for hot spots, none of which touches another, and a point on none of them.
constexpr Bounds kDoor{50, 50, 150, 300};
constexpr Bounds kTable{300, 200, 340, 240};
constexpr Bounds kShelf{400, 50, 440, 90};
constexpr Bounds kLever{500, 200, 540, 240};
constexpr Bounds kWindow{200, 50, 260, 110};
constexpr Point kBareWall{600, 20};

/// Where the tests' pictures hang, well away from the cursor.
constexpr Point kPicture{200, 320};
constexpr Point kOtherPicture{400, 320};

/// A hall with a second block beside it, and the few questions that all tests of rooms ask.
class RoomFixture : public GameFixture {
protected:
    /// All that is said after one click.
    std::string answerTo(const Bounds& spot) {
        player.click(spot);
        player.passes();  // A chain may begin with a silent reaction.
        return player.readDialogue();
    }

    std::vector<std::string> answersTo(const Bounds& spot, int clicks) {
        std::vector<std::string> answers(clicks);
        for (std::string& answer : answers) answer = answerTo(spot);
        return answers;
    }

    /// The sounds that start with one click.
    std::vector<std::string> soundsOf(const Bounds& spot) {
        machine.clearRecords();
        answerTo(spot);
        return machine.audio().playedNames();
    }

    void addSounds(std::initializer_list<std::string_view> names, int milliseconds = 100) {
        for (const std::string_view name : names) addStandInSound(folder, name, milliseconds);
    }

    /// The hall's door leads to the landing, whose window leads back.
    void joinHallAndLanding() {
        hall.spot("", kDoor).go("h20");
        landing.spot("", kWindow).go("h19");
    }

    void playAgain() {
        player.quitToTitle();
        player.newGame();
    }

    bool holds(std::string_view trace) { return heroState->hasTrace(house.traceId(trace)); }
    bool owns(std::string_view item) { return heroState->hasItem(house.itemId(item)); }
    bool showsSprite(Point at = kPicture) { return player.pixelAt(at) == pixelOf(kPlainSprite); }
    bool showsAnimation(Point at = kPicture) {
        return player.pixelAt(at) == pixelOf(kPlainAnimation);
    }

    bool showsCursor() {
        constexpr int kCursorFrames = 97;
        const Pixel pixel = player.pixelAt(inputDevices->mousePosition());
        for (int frame = 0; frame < kCursorFrames; ++frame) {
            if (pixel == pixelOf(standInColour("mouse", frame))) return true;
        }
        return false;
    }

    BlockBuilder& landing = house.room("H").block("h20");
};

}  // namespace tolven
