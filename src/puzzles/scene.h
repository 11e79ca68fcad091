#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/interface.h"
#include "puzzles/scene_pictures.h"

namespace tolven {

/// A puzzle can be left or solved; an action scene is won, which counts as solved, or lost.
enum class SceneResult { GoOn, Left, Solved, Lost };

/// Something that the player does in place of exploring. It is set up by its constructor.
class Scene : public Interface {
public:
    /// Reads the mouse and takes one step.
    virtual SceneResult update() = 0;
    /// Once for each rendered frame.
    virtual void draw() = 0;

    /// Whether the scene has a use for that entry of its files. One that it does not take is not
    /// even read.
    virtual bool takesSprite(const std::string& /*name*/) const { return true; }
    virtual bool takesAnimation(const std::string& /*name*/) const { return true; }
    /// An empty object in the place of any of that name, for an entry that the scene takes.
    virtual DisplayObject& attachSprite(const std::string& name) {
        return pictures_.addSprite(name);
    }
    virtual DisplayObject& attachAnimation(const std::string& name) {
        return pictures_.addAnimation(name);
    }

protected:
    /// The number of the first of the spots whose `area` holds the point.
    template <class Spots>
    static std::optional<std::size_t> spotAt(const Spots& spots, Point point) {
        for (std::size_t i = 0; i < std::size(spots); ++i) {
            if (spots[i].area.contains(point)) return i;
        }
        return std::nullopt;
    }

    ScenePictures pictures_;
};

}  // namespace tolven
