#pragma once

#include <functional>
#include <string_view>

#include "paint/canvas.h"
#include "paint/screen.h"
#include "scenery/scenery.h"
#include "scenery/stage/camera.h"
#include "scenery/stage/place.h"

namespace tolven::scenery {

/// Turns a stage into a view: furnish it, paint the background, then paint what may come and go.
/// Each of those is cut from a second picture of the changed stage, so it brings its own shadow.
class Studio {
public:
    using Change = std::function<void()>;
    /// `phase` runs from 0 up to, but not including, 1.
    using Move = std::function<void(double phase)>;
    using Overpaint = std::function<void(Canvas& view, double phase)>;

    explicit Studio(const Camera& camera);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    Place origin() { return Place(stage_); }
    Stage& stage() { return stage_; }

    /// Also notes where the named things are.
    void paintBackground();
    /// The engine draws a dark room's sprites whole, so from now on they have no clear pixels.
    void paintForDarkRoom() { spritesKeyed_ = false; }
    /// From now on the corner in which the game writes a countdown lies in shadow.
    void paintForCountdown() { countdownExpected_ = true; }

    /// A sprite that shows something else in place of a thing. The stage is put back afterwards.
    void replacement(std::string_view name, std::string_view thing, const Change& change);
    /// A sprite that stays for the following ones to lie on.
    void lastingSprite(std::string_view name, const Change& change);
    /// Something to pick up: a sprite with a glint, and a thing of the same name.
    void item(std::string_view name, const Change& change);
    /// A finished picture.
    void picture(std::string_view name, const Canvas& canvas, Point position);
    void thing(std::string_view name, Bounds bounds);

    /// Solids that move.
    void animation(std::string_view name, int frames, const Move& move);
    /// Fire, steam and light, which are painted straight onto the view, within `area`.
    void effect(std::string_view name, int frames, Bounds area, const Overpaint& overpaint);

    /// Where a place appears, and the pixels to a metre there.
    Vec pointOf(const Place& place) const { return camera_.project(place.position()); }
    double scaleOf(const Place& place) const { return camera_.scaleAt(place.position()); }
    /// The part of the view that an upright box around the place takes up.
    Bounds areaAround(const Place& place, double halfWidth, double below, double above) const;

    PaintedView finish() { return std::move(view_); }

private:
    struct Take {
        Stage stage;
        Bounds added;  ///< Where the change's new pieces appear.
    };

    Take rehearse(const Change& change);
    Canvas painted(const Stage& stage, Bounds area) const;
    Canvas repainted(const Stage& stage, Bounds area) const;
    IndexedImage cutOut(const Canvas& changed, Bounds area) const;
    void addSprite(std::string_view name, const Canvas& changed, Bounds area);

    Stage stage_;
    Camera camera_;
    Canvas scene_;
    bool spritesKeyed_ = true;
    bool countdownExpected_ = false;
    PaintedView view_;
};

}  // namespace tolven::scenery
