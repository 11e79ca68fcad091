#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "puzzles/answers.h"
#include "puzzles/scene.h"

namespace tolven {

/// A bottle goes by the number of its spot on the shelf, from 0.
using Bottle = std::size_t;

/// A spot of the shelf or a place in the rack, which holds at most one bottle.
class PuzzleSpot {
public:
    bool isOccupied() const { return bottle_.has_value(); }
    void putBottle(Bottle bottle) { bottle_ = bottle; }
    Bottle takeBottle() { return *std::exchange(bottle_, std::nullopt); }

private:
    std::optional<Bottle> bottle_;
};

/// The bottles on the counting places. What counts is when each was put there, not where.
class WineAnswer {
public:
    void recordPut(Hue bottle) { order_.push_back(bottle); }
    void recordTaken(Hue bottle) { std::erase(order_, bottle); }
    bool isRight() const;

private:
    std::vector<Hue> order_;
};

/// Four bottles must go from the shelf into the rack's four counting places, in the right order.
class WineRackPuzzle : public Scene {
public:
    WineRackPuzzle();

    SceneResult update() override;
    void draw() override;
    bool takesSprite(const std::string& name) const override;
    bool takesAnimation(const std::string& name) const override;

    /// Where a picture of that name lies at first: a bottle on its shelf spot, all else at (0, 0).
    Point spritePosition(const std::string& name) const;

private:
    static constexpr std::size_t kBottleCount = 4;
    static constexpr std::size_t kPlaceCount = 11;

    /// A bottle on its way into the rack or out of it.
    struct Motion {
        bool outwards = false;
        int frame = 0;
        Point position;
        bool playing = false;  ///< From the first frame that is drawn of it.
    };

    static std::optional<std::size_t> placeUnderPointer();
    static std::optional<std::size_t> shelfSpotUnderPointer();
    static bool isCountingPlace(std::size_t place);

    bool isBottleAnimating() const;
    SceneResult pointAtPlace(std::size_t place);
    void pointAtShelf();
    void offerBottle(std::size_t place);
    void putBottle(std::size_t place);
    void takeBottle(std::size_t place);
    void returnBottle();
    /// A click there plays the check, which solves the puzzle or says that the order is wrong.
    SceneResult pointAtCheckPlace();
    void showPicture(const char* name, Point at);

    void drawIfVisible(const char* name);
    void stepBottleAnimation(Bottle bottle);
    void showPlacedBottle(Bottle bottle, Point at);
    void updateHeldCursor() const;

    std::array<PuzzleSpot, kBottleCount> shelf_;
    std::array<PuzzleSpot, kPlaceCount> rack_;
    std::array<std::optional<Motion>, kBottleCount> motions_;
    std::optional<Bottle> held_;
    WineAnswer answer_;
};

/// Never played: the resource loader asks it where a scene's pictures lie.
extern Global<WineRackPuzzle> winePuzzle;

}  // namespace tolven
