#pragma once

#include <map>
#include <string>

#include "media/display_object.h"

namespace tolven {

/// A scene's pictures by name. One that its files lack is an empty object, which draws nothing, so
/// the scene can be played to its end all the same.
class ScenePictures {
public:
    DisplayObject& addSprite(const std::string& name) { return sprite(name) = DisplayObject(); }
    DisplayObject& addAnimation(const std::string& name) {
        return animation(name) = DisplayObject();
    }

    /// These two make a picture that the files lack, empty, and keep it, so that the scene can set
    /// and ask it like any other. Loading the picture later puts a new object in its place.
    DisplayObject& sprite(const std::string& name) { return sprites_[name]; }
    DisplayObject& animation(const std::string& name) { return animations_[name]; }

    /// Black is not transparent in it.
    void drawBackground(const std::string& name);
    void drawSprite(const std::string& name, Point at);
    void drawFrame(const std::string& name, int frame, Point at);

private:
    std::map<std::string, DisplayObject> sprites_;
    std::map<std::string, DisplayObject> animations_;
};

}  // namespace tolven
