#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_fixture.h"
#include "ui/item_window.h"

namespace tolven {

/// A hall with things lying about, and eyes for the bag and for the interface's animations.
class PlayScreenFixture : public GameFixture {
protected:
    using Names = std::vector<std::string>;

    /// Where the thing lies that was laid out as the first, the second and so on.
    static Bounds spotOf(int thing) { return {10 + 50 * thing, 330, 50 + 50 * thing, 370}; }

    ReactionBuilder& layOut(std::string_view item) {
        const Bounds spot = spotOf(things_++);
        const std::string sprite = "thing" + std::to_string(things_);
        hall.sprite(sprite, spot.topLeft());
        return hall.spot(sprite, spot).take(item, sprite);
    }

    /// Starts a play and picks these up, in this order.
    void playWith(const Names& items) {
        const int first = things_;
        for (const std::string& item : items) layOut(item);
        play();
        for (int thing = first; thing < things_; ++thing) player.take(spotOf(thing));
        machine.clearRecords();
    }

    /// As many different items as the bag holds.
    static Names aBagful() {
        Names items;
        for (char letter = 'a'; letter < 'k'; ++letter) items.push_back({'I', letter});
        return items;
    }

    bool liesInTheRoom(int thing) {
        return player.pixelAt(spotOf(thing).topLeft()) == pixelOf(kPlainSprite);
    }

    static Names bag() {
        Names names;
        for (const auto& [name, item] : itemWindow->items()) names.push_back(name);
        return names;
    }

    /// Which frame of that stand-in animation is there in each of the next frames; -1 for none.
    std::vector<int> watch(Point point, std::string_view animation, int frames) {
        constexpr int kLongestAnimation = 160;
        std::vector<int> seen(frames, -1);
        for (int& shown : seen) {
            const Pixel pixel = player.pixelAt(point);
            for (int frame = 0; frame < kLongestAnimation; ++frame) {
                if (pixel == pixelOf(standInColour(animation, frame))) shown = frame;
            }
        }
        return seen;
    }

    /// A countdown that ends the play some seconds after this spot was clicked.
    Bounds addFuse() {
        constexpr Bounds kFuse{560, 10, 600, 50};
        house.event("fuse").countdown(3000);
        hall.spot("fuse", kFuse).run("fuse");
        return kFuse;
    }

    void startAgainAfterTheFuse() {
        player.wait(4000);
        player.newGame();
    }

private:
    int things_ = 0;
};

}  // namespace tolven
