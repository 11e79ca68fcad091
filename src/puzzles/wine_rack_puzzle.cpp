/*
 * Moves four bottles between shelf, hand and rack, and checks the order in which they were put on
 * the counting places. The update reads the pointer and changes who holds which bottle, while draw
 * plays the bottles' animations, one frame for each call. The two meet in motions_: putting or
 * taking a bottle leaves a Motion there, and draw removes it at its end. During the way out of the
 * rack, update ignores the mouse.
 */
#include "puzzles/wine_rack_puzzle.h"

#include <algorithm>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"
#include "rooms/event_runner.h"
#include "scenario/world.h"
#include "ui/cursor_images.h"
#include "ui/cursor_manager.h"

namespace tolven {

Global<WineRackPuzzle> winePuzzle;

namespace {

struct BottleKind {
    Hue hue;
    const char* animation;
    const char* shelfPicture;  ///< Also its picture in the hand.
    const char* placedPicture;
    Bounds area;
};

// A row's index is the bottle's number, and with it the index into shelf_ and motions_.
constexpr BottleKind kBottles[] = {
    {Hue::Blue, "BLUEWINE", "BLUEWINE0", "BLUEWINEEND", {516, 73, 624, 133}},
    {Hue::Red, "REDWINE", "REDWINE0", "REDWINEEND", {516, 136, 624, 196}},
    {Hue::Yellow, "YELLOWWINE", "YELLOWWINE0", "YELLOWWINEEND", {516, 200, 624, 260}},
    {Hue::Violet, "VIOLETWINE", "VIOLETWINE0", "VIOLETWINEEND", {516, 264, 624, 324}},
};

enum class Role { Plain, Counting, Check, Exit };

struct RackPlace {
    Role role;
    Bounds area;
    Point position;  ///< Of the bottle that lies there.
};

// The index is also that of the spot in rack_. Where areas overlap, the earlier row wins: (400,
// 269) lies in the seventh place and in the check place, and counts as the seventh. The check
// place never receives a bottle, so its position is left empty.
constexpr RackPlace kPlaces[] = {
    {Role::Counting, {156, 60, 212, 127}, {99, 70}},
    {Role::Plain, {267, 64, 323, 131}, {211, 77}},
    {Role::Counting, {324, 67, 380, 134}, {268, 79}},
    {Role::Counting, {268, 132, 324, 194}, {211, 144}},
    {Role::Plain, {157, 193, 213, 260}, {100, 202}},
    {Role::Counting, {212, 196, 268, 263}, {155, 207}},
    {Role::Plain, {380, 203, 436, 270}, {323, 213}},
    {Role::Plain, {212, 262, 268, 329}, {155, 269}},
    {Role::Plain, {324, 268, 380, 335}, {267, 276}},
    {Role::Check, {380, 268, 436, 335}, {}},
    {Role::Exit, {20, 330, 100, 370}, {20, 330}},
};

constexpr const char* kBackground = "Cpuzzle";
constexpr const char* kPlaceOutline = "OUTLINE1";
constexpr const char* kShelfOutline = "OUTLINE2";
constexpr int kWrongOrderText = 998;

bool isSceneSprite(const std::string& name) {
    return name == kBackground || name == kPlaceOutline || name == kShelfOutline ||
           std::ranges::any_of(kBottles, [&](const BottleKind& bottle) {
               return name == bottle.shelfPicture || name == bottle.placedPicture;
           });
}

}  // namespace

// The lengths must agree too, so a missing bottle makes the answer wrong. A bottle that is taken
// out and put back moves to the end: after Red and Blue, lifting Red and putting it back gives
// Blue, Red.
bool WineAnswer::isRight() const {
    return std::ranges::equal(order_, kWineOrder);
}

WineRackPuzzle::WineRackPuzzle() {
    // The counts stand in the header and the tables here, so this keeps the two in step.
    static_assert(std::size(kBottles) == kBottleCount && std::size(kPlaces) == kPlaceCount);
    for (Bottle bottle = 0; bottle < kBottleCount; ++bottle) shelf_[bottle].putBottle(bottle);
}

bool WineRackPuzzle::takesSprite(const std::string& name) const {
    return isSceneSprite(name);
}

bool WineRackPuzzle::takesAnimation(const std::string& name) const {
    return std::ranges::count(kBottles, name, &BottleKind::animation) > 0;
}

// "REDWINE0" gives (516, 136). A placed picture is not found here and gets its position from
// showPicture when the bottle has arrived.
Point WineRackPuzzle::spritePosition(const std::string& name) const {
    const BottleKind* bottle = std::ranges::find(kBottles, name, &BottleKind::shelfPicture);
    return bottle == std::end(kBottles) ? Point{} : bottle->area.topLeft();
}

SceneResult WineRackPuzzle::update() {
    if (isBottleAnimating()) return SceneResult::GoOn;
    // Both outlines start each pass hidden, and only the spot under the pointer shows its own
    // again.
    pictures_.sprite(kPlaceOutline).setVisible(false);
    pictures_.sprite(kShelfOutline).setVisible(false);
    cursorManager->setKind(CursorKind::Arrow);

    const auto place = placeUnderPointer();
    // A bottle sent back to the shelf is offered from there only in the next pass.
    if (!place && !held_) pointAtShelf();
    // The hand is emptied before the place is handled, so after a right click the place reacts as
    // to an empty hand.
    if (held_ && inputDevices->rightClicked()) returnBottle();
    return place ? pointAtPlace(*place) : SceneResult::GoOn;
}

std::optional<std::size_t> WineRackPuzzle::placeUnderPointer() {
    return spotAt(kPlaces, game->pointerPosition());
}

std::optional<std::size_t> WineRackPuzzle::shelfSpotUnderPointer() {
    return spotAt(kBottles, game->pointerPosition());
}

bool WineRackPuzzle::isCountingPlace(std::size_t place) {
    return kPlaces[place].role == Role::Counting;
}

// Concerns only the way out, since putBottle has emptied the hand before the way in begins.
bool WineRackPuzzle::isBottleAnimating() const {
    return held_ && motions_[*held_] && motions_[*held_]->playing;
}

SceneResult WineRackPuzzle::pointAtPlace(std::size_t place) {
    const Role role = kPlaces[place].role;
    // Tested before the hand, so that the check can be played with or without a bottle held.
    if (role == Role::Check) return pointAtCheckPlace();
    if (held_) {
        offerBottle(place);
    } else if (role == Role::Exit) {
        cursorManager->setKind(CursorKind::Take);
        if (inputDevices->leftClicked()) return SceneResult::Left;
    } else if (rack_[place].isOccupied()) {
        showPicture(kPlaceOutline, kPlaces[place].area.topLeft());
        cursorManager->setKind(CursorKind::Take);
        if (inputDevices->leftClicked()) takeBottle(place);
    }
    return SceneResult::GoOn;
}

void WineRackPuzzle::pointAtShelf() {
    const auto spot = shelfSpotUnderPointer();
    // takeBottle reads the spot's bottle without a test, so an empty spot must be turned away
    // here.
    if (!spot || !shelf_[*spot].isOccupied()) return;
    cursorManager->setKind(CursorKind::Take);
    showPicture(kShelfOutline, kBottles[*spot].area.topLeft());
    if (!inputDevices->leftClicked()) return;

    soundManager->playEffect(kClickSound);
    held_ = shelf_[*spot].takeBottle();
    // draw goes by this flag as well as by the shelf, so the picture would stay there if it were
    // not hidden.
    pictures_.sprite(kBottles[*held_].shelfPicture).setVisible(false);
    updateHeldCursor();
}

void WineRackPuzzle::offerBottle(std::size_t place) {
    const bool free = !rack_[place].isOccupied();
    if (free) showPicture(kPlaceOutline, kPlaces[place].area.topLeft());
    if (!inputDevices->leftClicked()) return;
    // A click on an occupied place sounds as well, but the bottle stays in the hand.
    soundManager->playEffect("Ebottlein");
    if (free) putBottle(place);
}

// Needs a bottle in the hand. The motion starts at frame 0 and the first step moves it on, so
// frame 1 is the first one drawn.
void WineRackPuzzle::putBottle(std::size_t place) {
    const Bottle bottle = *std::exchange(held_, std::nullopt);
    rack_[place].putBottle(bottle);
    if (isCountingPlace(place)) answer_.recordPut(kBottles[bottle].hue);
    motions_[bottle] = Motion{.position = kPlaces[place].position};
    cursorManager->reset();
    cursorManager->setKind(CursorKind::Take);
}

void WineRackPuzzle::takeBottle(std::size_t place) {
    soundManager->playEffect("Ebottleout");
    held_ = rack_[place].takeBottle();
    const BottleKind& bottle = kBottles[*held_];
    // No test for a counting place is needed: a bottle from a plain place is not in the order, and
    // erasing it changes nothing.
    answer_.recordTaken(bottle.hue);
    pictures_.sprite(bottle.placedPicture).setVisible(false);
    // The way out plays the same frames backwards, from the last to the first.
    const int lastFrame = pictures_.animation(bottle.animation).frameCount() - 1;
    motions_[*held_] =
        Motion{.outwards = true, .frame = lastFrame, .position = kPlaces[place].position};
}

void WineRackPuzzle::returnBottle() {
    const Bottle bottle = *std::exchange(held_, std::nullopt);
    // The bottle's own spot is free, because no other bottle is ever put there.
    shelf_[bottle].putBottle(bottle);
    pictures_.sprite(kBottles[bottle].shelfPicture).setVisible(true);
    cursorManager->reset();
}

// A wrong order costs nothing: the bottles stay where they are and the puzzle goes on.
SceneResult WineRackPuzzle::pointAtCheckPlace() {
    cursorManager->setKind(CursorKind::Take);
    if (!inputDevices->leftClicked()) return SceneResult::GoOn;
    soundManager->playEffect(kClickSound);
    if (answer_.isRight()) {
        soundManager->playEffect("Epuzzleok");
        return SceneResult::Solved;
    }
    eventRunner->showTextThenResume(world->dialogueTextById(kWrongOrderText));
    return SceneResult::GoOn;
}

void WineRackPuzzle::showPicture(const char* name, Point at) {
    DisplayObject& picture = pictures_.sprite(name);
    picture.setPosition(at);
    picture.setVisible(true);
}

// Painted from back to front, with the moving bottles on top.
void WineRackPuzzle::draw() {
    pictures_.drawBackground(kBackground);
    for (Bottle bottle = 0; bottle < kBottleCount; ++bottle) {
        if (shelf_[bottle].isOccupied()) pictures_.sprite(kBottles[bottle].shelfPicture).update();
    }
    drawIfVisible(kPlaceOutline);
    drawIfVisible(kShelfOutline);
    for (const BottleKind& bottle : kBottles) drawIfVisible(bottle.shelfPicture);
    for (const BottleKind& bottle : kBottles) drawIfVisible(bottle.placedPicture);
    for (Bottle bottle = 0; bottle < kBottleCount; ++bottle) {
        if (motions_[bottle]) stepBottleAnimation(bottle);
    }
}

void WineRackPuzzle::drawIfVisible(const char* name) {
    DisplayObject& picture = pictures_.sprite(name);
    if (picture.isVisible()) picture.update();
}

// With five frames, a bottle going in is drawn at 1, 2, 3 and 4, and one coming out at 3, 2, 1 and
// 0. One more step finds no next frame and ends the motion. An animation without frames ends in
// its first step, so the bottle still arrives.
void WineRackPuzzle::stepBottleAnimation(Bottle bottle) {
    const char* animation = kBottles[bottle].animation;
    Motion& motion = *motions_[bottle];
    const int next = motion.frame + (motion.outwards ? -1 : 1);
    motion.playing = next >= 0 && next < pictures_.animation(animation).frameCount();
    if (motion.playing) motion.frame = next;
    // Drawn in the ending step too: the placed picture is made visible only after draw has passed
    // it, and this frame fills the gap.
    pictures_.drawFrame(animation, motion.frame, motion.position);
    if (motion.playing) return;

    if (motion.outwards) updateHeldCursor();
    else showPlacedBottle(bottle, motion.position);
    // Must come last, since motion refers to the object that is destroyed here.
    motions_[bottle].reset();
}

void WineRackPuzzle::showPlacedBottle(Bottle bottle, Point at) {
    showPicture(kBottles[bottle].placedPicture, at);
}

void WineRackPuzzle::updateHeldCursor() const {
    if (held_) cursorImages->select(kBottles[*held_].shelfPicture);
    else cursorManager->setKind(CursorKind::Arrow);
}

}  // namespace tolven
