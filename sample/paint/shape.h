#pragma once

#include <cairo.h>

#include <array>
#include <vector>

#include "paint/easing.h"

namespace tolven {

/// A place on a canvas, or the step from one place to another.
struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr Vec mix(Vec from, Vec to, double share) {
    return from + (to - from) * share;
}

/// The step of the given length, turned clockwise from "to the right".
Vec polar(double length, double degrees);

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    /// The place at the given shares of the width and height.
    constexpr Vec at(double across, double down) const {
        return {x + width * across, y + height * down};
    }
    constexpr Vec centre() const { return at(0.5, 0.5); }
    constexpr Box inset(double margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    constexpr Box moved(Vec step) const { return {x + step.x, y + step.y, width, height}; }
    /// Clockwise from the top left.
    constexpr std::array<Vec, 4> corners() const {
        return {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
    }
};

constexpr Box squareAround(Vec centre, double reach) {
    return Box{centre.x, centre.y}.inset(-reach);
}

/// An outline to fill, stroke or clip to. Where two of its parts overlap there is a hole.
class Shape {
public:
    Shape& moveTo(Vec to);
    Shape& lineTo(Vec to);
    Shape& curveTo(Vec control, Vec to);
    Shape& curveTo(Vec firstControl, Vec secondControl, Vec to);
    /// Clockwise from "to the right"; joined by a line to what came before.
    Shape& arc(Vec centre, double radius, double fromDegrees, double toDegrees);
    Shape& close();
    Shape& add(const Shape& other);

    /// Makes this the context's current path.
    void trace(cairo_t* context) const;

private:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Vec to{};
        Vec firstControl{};
        Vec secondControl{};
    };

    std::vector<Step> steps_;
};

Shape rectangle(Box box);
Shape rounded(Box box, double radius);
Shape ellipse(Vec centre, double radiusX, double radiusY);
Shape circle(Vec centre, double radius);
Shape polygon(const std::vector<Vec>& corners);
Shape diamond(Vec centre, double radiusX, double radiusY);
/// A triangle that points to the right at 0 degrees.
Shape arrowhead(Vec centre, double radius, double degrees);
/// A window or a doorway with a round head, hanging from `top`.
Shape archedOpening(Vec top, double width, double height);
/// Straight pieces, left open.
Shape polyline(const std::vector<Vec>& corners);
/// A smooth open line through the points.
Shape curve(const std::vector<Vec>& points);
/// A smooth closed outline through the points.
Shape blob(const std::vector<Vec>& points);

}  // namespace tolven
