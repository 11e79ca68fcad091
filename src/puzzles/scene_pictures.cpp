/*
 * Each call looks a picture up by name and places it anew before drawing, so no position carries
 * over from an earlier draw.
 */
#include "puzzles/scene_pictures.h"

namespace tolven {

void ScenePictures::drawBackground(const std::string& name) {
    // Set on each draw, because loading the picture again puts a new object under the name.
    sprite(name).setColourKeyed(false);
    drawSprite(name, {});
}

void ScenePictures::drawSprite(const std::string& name, Point at) {
    DisplayObject& picture = sprite(name);
    picture.setPosition(at);
    picture.update();
}

void ScenePictures::drawFrame(const std::string& name, int frame, Point at) {
    DisplayObject& strip = animation(name);
    strip.setPosition(at);
    strip.drawFrameAt(frame);
}

}  // namespace tolven
