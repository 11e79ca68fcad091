/*
 * Runs a small state machine, one step for each update: waiting, striking, recovering, then
 * waiting again or a hit. A strike picks its side when the wait ends. While its frames play the
 * pointer may start one sidestep, which changes the player's place at once but slides the view
 * over several steps. Only recover judges the strike, after the slide is done, by comparing the
 * player's place with the struck side.
 */
#include "puzzles/axe_dodge_scene.h"

#include "core/services.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"

namespace tolven {

/// One step aside, and how the figure turns to look after the player while the view slides.
struct AxeDodgeScene::Sidestep {
    Place from;
    Place to;
    int direction;
    int halfTurnAt;  ///< The view's left edge at which the figure turns.
    int fullTurnAt;
    const char* halfTurned;
    const char* fullTurned;
};

namespace {

using Place = AxeDodgeScene::Place;

// A turn happens only when the sliding edge equals its number exactly, so each must be a stop of
// the slide. From centre to left the edge goes 200, 175, 150, 125 and so on, which meets both 125
// and 50.
constexpr AxeDodgeScene::Sidestep kSidesteps[] = {
    {Place::Centre, Place::Left, -1, 125, 50, "arc", "ar"},
    {Place::Centre, Place::Right, +1, 275, 350, "alc", "al"},
    {Place::Left, Place::Centre, +1, 50, 150, "alc", "al"},
    {Place::Right, Place::Centre, -1, 325, 250, "arc", "ar"},
};

/// How things look from one of the three places, and where the figure aims at a player there.
struct Stand {
    Rect view;
    int figureX;
    int figureSpeed;
    // How many entries of strikes count. An entry left out reads as Left, so the draw must stop
    // short of it. A place listed twice can be drawn in two ways.
    int strikeChoices;
    Place strikes[4];
};

// In the order of Place, whose value is the index in standAt.
constexpr Stand kStands[] = {
    {{0, 0, 640, 385}, 427, 11, 3, {Place::Left, Place::Centre, Place::Left}},
    {{200, 0, 840, 385}, 237, 5, 4, {Place::Right, Place::Centre, Place::Left, Place::Centre}},
    {{400, 0, 1040, 385}, 35, 11, 3, {Place::Right, Place::Centre, Place::Right}},
};

constexpr const char* kFigureFacing = "ac";
constexpr int kFigureY = 150;
constexpr float kFramesPerStep = 1.4285715F;
constexpr int kStrikeFrames = 19;
constexpr int kLeftPushX = 200;
constexpr int kRightPushX = 440;
constexpr int kViewStep = 25;
constexpr int kFigureStep = 15;
constexpr int kShortestWait = 5;
constexpr int kWaitChoices = 10;

const Stand& standAt(Place place) {
    return kStands[static_cast<int>(place)];
}

}  // namespace

// The view can start from playerPlace_ because that member is declared, and so initialised, before
// viewRect_.
AxeDodgeScene::AxeDodgeScene() : viewRect_(standAt(playerPlace_).view) {
    seedRandom();
    facePlayer();
}

SceneResult AxeDodgeScene::update() {
    if (state_ == State::Hit) return SceneResult::Lost;
    step();
    return strikesLeft_ == 0 ? SceneResult::Solved : SceneResult::GoOn;
}

void AxeDodgeScene::step() {
    switch (state_) {
    case State::Waiting: wait(); break;
    case State::Striking: attack(); break;
    case State::Recovering: recover(); break;
    case State::Hit: break;
    }
}

void AxeDodgeScene::wait() {
    // Put back on every waiting pass, so that a push counts only if it is made after the strike
    // has begun.
    inputDevices->mouse().setPosition(kScreenCentre);
    if (waitLeft_-- > 0) return;
    state_ = State::Striking;
    const Stand& stand = standAt(playerPlace_);
    strikeSide_ = stand.strikes[randomBelow(stand.strikeChoices)];
    soundManager->playEffect("EAxe");
}

void AxeDodgeScene::attack() {
    // Counted from zero, the thirteenth step shows frame 18, and the fourteenth gives 20, which
    // ends the strike.
    attackFrame_ = static_cast<int>(static_cast<float>(++attackStep_) * kFramesPerStep);
    if (attackFrame_ >= kStrikeFrames) {
        // Changed before the slide below, so that slideView can release a sidestep that has
        // already arrived.
        state_ = State::Recovering;
        attackStep_ = 0;
    }
    if (sidestep_) return slideView();
    leanFigure();
    stepAside();
}

/// The figure never aims across the centre, so a strike to a side always leans that way.
void AxeDodgeScene::leanFigure() {
    if (strikeSide_ == Place::Left) figureOffset_ = -figureSpeed_ * attackFrame_;
    if (strikeSide_ == Place::Right) figureOffset_ = figureSpeed_ * attackFrame_;
}

void AxeDodgeScene::stepAside() {
    const int x = inputDevices->mousePosition().x;
    const int push = x < kLeftPushX ? -1 : x > kRightPushX ? +1 : 0;
    for (const Sidestep& sidestep : kSidesteps) {
        if (sidestep.from != playerPlace_ || sidestep.direction != push) continue;
        sidestep_ = &sidestep;
        playerPlace_ = sidestep.to;
        return;
    }
}

void AxeDodgeScene::slideView() {
    const Sidestep& sidestep = *sidestep_;
    const Rect& target = standAt(sidestep.to).view;
    if (viewRect_.differs(target)) {
        viewRect_.shiftX(sidestep.direction * kViewStep);
        const bool figureDrifts = sidestep.to == Place::Centre || strikeSide_ != Place::Left;
        if (figureDrifts) figureOffset_ -= sidestep.direction * kFigureStep;
    }
    // The sidestep lasts until the strike is over, so there is only one for each strike.
    const bool arrived =
        sidestep.direction < 0 ? viewRect_.leftAtOrBefore(target) : viewRect_.leftAtOrAfter(target);
    if (arrived && state_ == State::Recovering) sidestep_ = nullptr;

    if (strikeSide_ == sidestep.to) return;
    if (viewRect_.left == sidestep.halfTurnAt) figurePicture_ = sidestep.halfTurned;
    if (viewRect_.left == sidestep.fullTurnAt) figurePicture_ = sidestep.fullTurned;
}

void AxeDodgeScene::recover() {
    figureOffset_ = 0;
    // A late sidestep is still sliding, so attack goes on moving the view and the strike is judged
    // only after it has ended.
    if (sidestep_) return attack();
    if (playerPlace_ == strikeSide_) {
        state_ = State::Hit;
        return;
    }
    state_ = State::Waiting;
    waitLeft_ = randomBelow(kWaitChoices) + kShortestWait;
    attackFrame_ = 0;
    facePlayer();
    --strikesLeft_;
}

void AxeDodgeScene::facePlayer() {
    figurePicture_ = kFigureFacing;
    figureX_ = standAt(playerPlace_).figureX;
    figureSpeed_ = standAt(playerPlace_).figureSpeed;
}

void AxeDodgeScene::draw() {
    pictures_.sprite(kName).setSourceRect(viewRect_.toRECT());
    pictures_.drawBackground(kName);
    // While the state is Striking the frame stays below kStrikeFrames, as attack leaves the state
    // in the step that reaches it.
    if (state_ != State::Striking) return;
    pictures_.drawFrame(figurePicture_, attackFrame_, {figureX_ + figureOffset_, kFigureY});
}

}  // namespace tolven
