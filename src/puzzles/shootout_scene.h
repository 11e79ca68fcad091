#pragma once

#include <string>

#include "platform/platform.h"
#include "puzzles/scene.h"

namespace tolven {

/// One exchange of shots, as a run of backgrounds of the current room: "cl001" to "cl009".
class ShootoutClip {
public:
    explicit ShootoutClip(const char* family) : family_(family) {}

    void rewind() { picture_ = 0; }
    /// Shows the next picture. True, with nothing shown, when there is none.
    bool step();

private:
    const char* family_;
    int picture_ = 0;
};

/// A duel: each muzzle flash shows where the shot will go, and the player has half a second to move
/// the pointer aside or to stay. Ten misses win it, two hits lose it.
class ShootoutScene : public Scene {
public:
    enum class Side { Left, Centre, Right };

    SceneResult update() override;
    void draw() override { drawFlash(); }

    /// Whatever its name, the picture that is read last is the flash.
    DisplayObject& attachSprite(const std::string& name) override;
    DisplayObject& attachAnimation(const std::string& name) override { return attachSprite(name); }

private:
    enum class Phase { Flash, Answer, Clip };

    void drawFlash();
    void readAim();
    void fire();
    SceneResult stepClip();
    void chooseEnemySide();

    Phase phase_ = Phase::Flash;
    Side view_ = Side::Centre;
    Side enemySide_ = Side::Left;
    Side aim_ = Side::Centre;
    bool aimChosen_ = false;
    int flashFrame_ = 0;
    Tick shotTimerStart_ = 0;
    ShootoutClip currentClip_{"cc"};
    bool shotHurts_ = false;
    int hurtsLeft_ = 2;
    int missesLeft_ = 10;
};

}  // namespace tolven
