#pragma once

#include <string>

#include "media/rect.h"
#include "puzzles/scene.h"

namespace tolven {

/// A figure with an axe strikes six times at one of three places. The player steps aside by pushing
/// the pointer to an edge, and the view slides after him.
class AxeDodgeScene : public Scene {
public:
    enum class Place { Left, Centre, Right };
    struct Sidestep;

    /// The wide picture of the place has the scene's name.
    static constexpr const char* kName = "action0";

    AxeDodgeScene();

    SceneResult update() override;
    void draw() override;
    bool takesSprite(const std::string& name) const override { return name == kName; }

private:
    enum class State { Waiting, Striking, Recovering, Hit };

    void step();
    void wait();
    void attack();
    void leanFigure();
    void stepAside();
    void slideView();
    void recover();
    void facePlayer();

    State state_ = State::Waiting;
    int strikesLeft_ = 6;
    int waitLeft_ = 10;
    int attackStep_ = 0;
    int attackFrame_ = 0;
    Place strikeSide_ = Place::Centre;
    Place playerPlace_ = Place::Centre;

    Rect viewRect_;
    const Sidestep* sidestep_ = nullptr;
    const char* figurePicture_ = nullptr;
    int figureX_ = 0;
    int figureSpeed_ = 0;
    int figureOffset_ = 0;
};

}  // namespace tolven
