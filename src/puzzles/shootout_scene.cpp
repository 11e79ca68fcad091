#include "puzzles/shootout_scene.h"

#include <algorithm>
#include <cstdint>

#include "core/game.h"
#include "core/services.h"
#include "media/input_devices.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"

namespace tolven {
namespace {

using Side = ShootoutScene::Side;
using enum ShootoutScene::Side;

/// Where the player stands, where the shot goes and which way he moves; the centre means he stays.
struct Exchange {
    Side view;
    Side shot;
    Side aim;
    const char* clip;
    Side newView;  ///< He is hit when that is where the shot goes.
};

constexpr Exchange kExchanges[] = {
    {Centre, Left, Centre, "cl", Centre},  {Centre, Left, Left, "cll", Left},
    {Centre, Left, Right, "clr", Right},   {Centre, Centre, Centre, "cc", Centre},
    {Centre, Centre, Left, "ccl", Left},   {Centre, Centre, Right, "ccr", Right},
    {Centre, Right, Centre, "cr", Centre}, {Centre, Right, Left, "crl", Left},
    {Centre, Right, Right, "crr", Right},  {Left, Left, Centre, "ll", Left},
    {Left, Left, Right, "llc", Centre},    {Left, Centre, Centre, "lc", Left},
    {Left, Centre, Right, "lcc", Centre},  {Right, Right, Centre, "rr", Right},
    {Right, Right, Left, "rrc", Centre},   {Right, Centre, Centre, "rc", Right},
    {Right, Centre, Left, "rcc", Centre},
};

/// By where the player stands: the picture between two shots, and the flash's x for each shot.
struct Stand {
    const char* picture;
    int flashX[3];
};

constexpr Stand kStands[] = {{"l", {282, 292, 0}}, {"c", {287, 297, 307}}, {"r", {0, 302, 312}}};

constexpr const char* kFlash = "flash";
constexpr int kFlashY = 177;
constexpr int kFlashFrames = 7;
constexpr std::uint32_t kAnswerMs = 500;
constexpr int kAimThreshold = 20;
constexpr int kLastClipPicture = 9;
constexpr int kClipDelayMs = 10;

const Stand& standAt(Side view) {
    return kStands[static_cast<int>(view)];
}

void showView(const std::string& background) {
    resourceLoader->skipNextFade();
    resourceLoader->changeRoomGraphics(background, false);
}

}  // namespace

bool ShootoutClip::step() {
    if (++picture_ > kLastClipPicture) return true;
    showView(std::string(family_) + "00" + std::to_string(picture_));
    game->startDelay(kClipDelayMs);
    return false;
}

DisplayObject& ShootoutScene::attachSprite(const std::string& /*name*/) {
    return pictures_.addAnimation(kFlash);
}

SceneResult ShootoutScene::update() {
    if (phase_ == Phase::Clip) return stepClip();
    if (phase_ == Phase::Answer) {
        if (aimChosen_ || millisecondsSince(shotTimerStart_) > kAnswerMs) fire();
        else readAim();
    }
    return SceneResult::GoOn;
}

void ShootoutScene::drawFlash() {
    if (phase_ != Phase::Flash) return;
    const int x = standAt(view_).flashX[static_cast<int>(enemySide_)];
    pictures_.drawFrame(kFlash, flashFrame_, {x, kFlashY});
    if (++flashFrame_ < kFlashFrames) return;
    flashFrame_ = 0;
    phase_ = Phase::Answer;
    shotTimerStart_ = now();
}

void ShootoutScene::readAim() {
    const int push = inputDevices->mousePosition().x - kScreenCentre.x;
    aim_ = push > kAimThreshold ? Right : push < -kAimThreshold ? Left : Centre;
    aimChosen_ = aim_ != Centre;
}

/// A player who pushes against the wall he stands at is missed, and sees the last clip again.
void ShootoutScene::fire() {
    const Exchange* exchange = std::ranges::find_if(kExchanges, [this](const Exchange& row) {
        return row.view == view_ && row.shot == enemySide_ && row.aim == aim_;
    });
    shotHurts_ = false;
    if (exchange != std::end(kExchanges)) {
        currentClip_ = ShootoutClip(exchange->clip);
        view_ = exchange->newView;
        shotHurts_ = view_ == enemySide_;
    }
    currentClip_.rewind();
    phase_ = Phase::Clip;
    aimChosen_ = false;
    soundManager->playEffect("Fireshot");
}

SceneResult ShootoutScene::stepClip() {
    inputDevices->mouse().setPosition(kScreenCentre);
    if (!currentClip_.step()) return SceneResult::GoOn;

    showView(standAt(view_).picture);
    chooseEnemySide();
    phase_ = Phase::Flash;
    if (!shotHurts_) return --missesLeft_ > 0 ? SceneResult::GoOn : SceneResult::Solved;
    soundManager->playEffect("Ehurt");
    return --hurtsLeft_ > 0 ? SceneResult::GoOn : SceneResult::Lost;
}

/// At a player who stands to one side, the shot goes to that side or to the centre.
void ShootoutScene::chooseEnemySide() {
    if (view_ == Centre) enemySide_ = static_cast<Side>(randomBelow(std::size(kStands)));
    else enemySide_ = randomBelow(2) == 0 ? view_ : Centre;
}

}  // namespace tolven
