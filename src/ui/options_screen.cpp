/*
 * Runs one pass at a time: update finds the hot spot under the pointer, turns a left click on it
 * into a changed setting and passes that setting on to the resource loader, the display device or
 * the sound manager. The move type and the two levels are also kept as members, and draw reads
 * them from there. The hot spot of the latest update stays in hovered_, by which draw lights an
 * arrow. The sprite sheet must be filled before prepare, which changes only sprites that are
 * already in it.
 */
#include "ui/options_screen.h"

#include <string_view>

#include "core/game.h"
#include "media/display_device.h"
#include "media/input_devices.h"
#include "media/rect.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"
#include "ui/button.h"

namespace tolven {
namespace {

using Choice = OptionsScreen::Choice;

constexpr int kHighestLevel = 4;
constexpr int kBrightnessPerLevel = 8;
// Indexed by the level, with uneven steps: a click up from level 1 goes from -700 to -400, one
// from level 3 from -200 to 0.
constexpr int kVolumeOfLevel[kHighestLevel + 1] = {-1000, -700, -400, -200, 0};

struct HotSpot {
    Choice choice;
    Bounds bounds;
};

constexpr Bounds kNormalMoveSpot{156, 415, 240, 442};
constexpr Bounds kFastMoveSpot{345, 415, 455, 442};

// No two of these areas overlap, so their order does not matter to hitTest, which takes the first
// match.
constexpr HotSpot kHotSpots[] = {
    {Choice::NormalMove, kNormalMoveSpot},   {Choice::FastMove, kFastMoveSpot},
    {Choice::Darker, {176, 173, 205, 212}},  {Choice::Brighter, {419, 165, 458, 203}},
    {Choice::Quieter, {175, 289, 205, 325}}, {Choice::Louder, {420, 283, 455, 317}},
};

struct Arrow {
    Choice choice;
    std::string_view unlitSpriteName;
    std::string_view litSpriteName;
    Point position;
};

constexpr Arrow kArrows[] = {
    {Choice::Darker, "umin", "min", {186, 187}},
    {Choice::Quieter, "umin", "min", {186, 303}},
    {Choice::Brighter, "umax", "max", {425, 173}},
    {Choice::Louder, "umax", "max", {426, 290}},
};

constexpr Point kHeadingPosition{220, 22};
constexpr Point kBrightnessBarPosition{172, 154};
constexpr Point kVolumeBarPosition{172, 271};

/// By level.
constexpr std::string_view kBrightnessBars[kHighestLevel + 1] = {
    "gammabar00", "gammabar01", "gammabar02", "gammabar03", "gammabar04",
};
constexpr std::string_view kVolumeBars[kHighestLevel + 1] = {
    "soundbar00", "soundbar01", "soundbar02", "soundbar03", "soundbar04",
};

constexpr PlacedSprite kLabels[] = {
    {"fast", {376, 416}},   {"gamma", {178, 106}},  {"movetype", {178, 354}},
    {"normal", {188, 416}}, {"soundl", {178, 233}},
};

void acknowledgeClick() {
    inputDevices->mouse().clearClicks();
    soundManager->playEffect(kButtonSound);
}

/// False when the level is at that end already.
bool stepLevel(int& level, int step) {
    // Tested before the level is written, so it stays a valid index into the tables of five: at 4,
    // a step of +1 would give 5 and is refused.
    if (level + step < 0 || level + step > kHighestLevel) return false;
    level += step;
    return true;
}

}  // namespace

void OptionsScreen::prepare(SpriteSheet& sprites) {
    for (const std::string_view bar : kBrightnessBars) sprites.setColourKeyed(bar, false);
    for (const std::string_view bar : kVolumeBars) sprites.setColourKeyed(bar, false);
}

MenuScreenState OptionsScreen::update() {
    hovered_ = hitTest(game->pointerPosition());
    // A click and a held right button can meet in one pass: the setting changes first, then the
    // screen is left.
    if (hovered_ && inputDevices->leftClicked()) {
        // The sound comes even when the click changes nothing, as with Louder at the top level.
        acknowledgeClick();
        apply(*hovered_);
    }
    if (!inputDevices->rightHeld()) return MenuScreenState::Options;
    acknowledgeClick();
    return MenuScreenState::SystemMenu;
}

std::optional<Choice> OptionsScreen::hitTest(Point pointer) {
    for (const auto& [choice, bounds] : kHotSpots) {
        if (bounds.contains(pointer)) return choice;
    }
    return std::nullopt;
}

void OptionsScreen::apply(Choice choice) {
    switch (choice) {
    case Choice::NormalMove: return setMosaicOnMove(true);
    case Choice::FastMove: return setMosaicOnMove(false);
    case Choice::Darker: return stepBrightness(-1);
    case Choice::Brighter: return stepBrightness(+1);
    case Choice::Quieter: return stepVolume(-1);
    case Choice::Louder: return stepVolume(+1);
    }
}

void OptionsScreen::setMosaicOnMove(bool mosaic) {
    // Kept for draw, which places the marble by it; the loader must get the same value.
    mosaicOnMove_ = mosaic;
    resourceLoader->setMosaicOnMove(mosaic);
}

void OptionsScreen::stepBrightness(int step) {
    if (!stepLevel(brightnessLevel_, step)) return;
    // Level 0 is the normal brightness, and level 3 gives kNormalBrightness + 24.
    displayDevice->setBrightness(kNormalBrightness + kBrightnessPerLevel * brightnessLevel_);
}

void OptionsScreen::stepVolume(int step) {
    if (stepLevel(volumeLevel_, step)) soundManager->setVolume(kVolumeOfLevel[volumeLevel_]);
}

void OptionsScreen::draw(SpriteSheet& sprites) const {
    sprites.draw("back");
    sprites.drawAt("toptions", kHeadingPosition);
    sprites.drawAt("movemarble", (mosaicOnMove_ ? kNormalMoveSpot : kFastMoveSpot).topLeft());
    sprites.drawAt(kBrightnessBars[brightnessLevel_], kBrightnessBarPosition);
    sprites.drawAt(kVolumeBars[volumeLevel_], kVolumeBarPosition);

    for (const Arrow& arrow : kArrows) sprites.drawAt(arrow.unlitSpriteName, arrow.position);
    for (const auto& [name, position] : kLabels) sprites.drawAt(name, position);
    // Last, so that the lit arrow covers the unlit one. An empty hovered_ equals no choice, and
    // the move types have no arrow.
    for (const Arrow& arrow : kArrows) {
        if (arrow.choice == hovered_) sprites.drawAt(arrow.litSpriteName, arrow.position);
    }
}

}  // namespace tolven
