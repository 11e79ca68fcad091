#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"
#include "support/stand_ins.h"
#include "support/test_platform.h"
#include "writers/house_builder.h"

namespace tolven {

/// A test tells its small house, starts the game on it, and plays.
class GameFixture : public testing::Test {
protected:
    /// Writes the house and `folder` onto the machine, and starts the program: the title is up.
    void launch() {
        install();
        ASSERT_TRUE(player.launch());
    }

    /// The same, and on into the hall with the opening text read and the machine's records emptied.
    void play() {
        launch();
        player.newGame();
        machine.clearRecords();
    }

    void install() {
        house.writeTo(folder);
        for (const auto& [path, bytes] : folder) machine.files().put(path, bytes);
    }

    /// Whether the next frame shows that stand-in picture there.
    bool shows(Point point, std::string_view picture, int frame = 0) {
        return player.pixelAt(point) == pixelOf(standInColour(picture, frame));
    }

    HouseBuilder house;
    BlockBuilder& hall = house.room("H").block("h19");  ///< Where a new game begins.
    GameFolder folder = standInFolder();
    TestPlatform machine;
    Player player{machine};
};

}  // namespace tolven
