/*
 * Records outlines as move, line, curve and close steps, and replays them into cairo when traced.
 * Arcs, ellipses and splines all come down to cubic curves, and straight-sided figures to lines.
 * The building methods return the shape itself, so calls can be chained. An outline may begin with
 * a line, since cairo treats that as a move when its path is empty.
 */
#include "paint/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolven {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// How far along the tangent a cubic's control points lie when it follows a unit circle.
double arcHandle(double degrees) {
    // For a quarter turn this is about 0.552. A negative sweep gives a negative handle, which is
    // what lets arcs run backwards.
    return 4.0 / 3 * std::tan(degrees * kRadiansPerDegree / 4);
}

/// A Catmull-Rom spline through point(0) to point(pieces).
Shape spline(int pieces, auto point) {
    Shape shape;
    shape.moveTo(point(0));
    // Asks for points from -1 to pieces + 1, so `point` must answer for one place beyond either
    // end.
    for (int i = 0; i < pieces; ++i) {
        shape.curveTo(point(i) + (point(i + 1) - point(i - 1)) * (1.0 / 6),
                      point(i + 1) - (point(i + 2) - point(i)) * (1.0 / 6), point(i + 1));
    }
    return shape;
}

}  // namespace

Vec polar(double length, double degrees) {
    return Vec{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} *
           length;
}

Shape& Shape::moveTo(Vec to) {
    steps_.push_back({Verb::Move, to});
    return *this;
}

Shape& Shape::lineTo(Vec to) {
    steps_.push_back({Verb::Line, to});
    return *this;
}

Shape& Shape::curveTo(Vec control, Vec to) {
    // Writes a quadratic curve as the equal cubic, whose controls lie two thirds of the way from
    // the ends to the single one. It starts from the last step's end, so such a step must come
    // first.
    return curveTo(mix(steps_.back().to, control, 2.0 / 3), mix(to, control, 2.0 / 3), to);
}

Shape& Shape::curveTo(Vec firstControl, Vec secondControl, Vec to) {
    steps_.push_back({Verb::Curve, to, firstControl, secondControl});
    return *this;
}

Shape& Shape::arc(Vec centre, double radius, double fromDegrees, double toDegrees) {
    // Pieces turn by 90 degrees at most, as one cubic strays from the circle on longer sweeps: 0
    // to 270 makes three. An empty sweep still counts as one piece, to avoid dividing by 0.
    const int pieces = std::max(1.0, std::ceil(std::abs(toDegrees - fromDegrees) / 90));
    const double sweep = (toDegrees - fromDegrees) / pieces;
    const double handle = radius * arcHandle(sweep);
    lineTo(centre + polar(radius, fromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const double start = fromDegrees + i * sweep;
        const Vec end = centre + polar(radius, start + sweep);
        curveTo(steps_.back().to + polar(handle, start + 90),
                end - polar(handle, start + sweep + 90), end);
    }
    return *this;
}

Shape& Shape::close() {
    steps_.push_back({Verb::Close});
    return *this;
}

Shape& Shape::add(const Shape& other) {
    const std::size_t first = steps_.size();
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    // Without this, an added shape that begins with a line would be joined to the one before it.
    if (first < steps_.size()) steps_[first].verb = Verb::Move;
    return *this;
}

void Shape::trace(cairo_t* context) const {
    cairo_new_path(context);
    for (const auto& [verb, to, first, second] : steps_) {
        switch (verb) {
        case Verb::Move: cairo_move_to(context, to.x, to.y); break;
        case Verb::Line: cairo_line_to(context, to.x, to.y); break;
        case Verb::Curve:
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
            break;
        case Verb::Close: cairo_close_path(context); break;
        }
    }
}

Shape rectangle(Box box) {
    return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)});
}

// The arcs' joining lines make the straight sides. The radius must not exceed half the shorter
// side, or the centres change places.
Shape rounded(Box box, double radius) {
    const Box centres = box.inset(radius);
    return Shape()
        .arc(centres.at(0, 0), radius, 180, 270)
        .arc(centres.at(1, 0), radius, 270, 360)
        .arc(centres.at(1, 1), radius, 0, 90)
        .arc(centres.at(0, 1), radius, 90, 180)
        .close();
}

Shape ellipse(Vec centre, double radiusX, double radiusY) {
    const double handle = arcHandle(90);
    Vec from{radiusX, 0};
    Vec to{0, radiusY};
    Shape shape;
    shape.moveTo(centre + from);
    for (int quarter = 0; quarter < 4; ++quarter) {
        shape.curveTo(centre + from + to * handle, centre + to + from * handle, centre + to);
        std::swap(from, to);
        // Together with the swap this turns both steps by a quarter: right and down become down
        // and left.
        to = to * -1;
    }
    return shape.close();
}

Shape circle(Vec centre, double radius) {
    return ellipse(centre, radius, radius);
}

Shape polygon(const std::vector<Vec>& corners) {
    return polyline(corners).close();
}

Shape diamond(Vec centre, double radiusX, double radiusY) {
    return polygon({centre + Vec{radiusX, 0}, centre + Vec{0, radiusY}, centre - Vec{radiusX, 0},
                    centre - Vec{0, radiusY}});
}

// The back corners lie 1.15 * cos(125) = -0.66 radii along the axis, behind the centre.
Shape arrowhead(Vec centre, double radius, double degrees) {
    return polygon({centre + polar(radius, degrees), centre + polar(radius * 1.15, degrees + 125),
                    centre + polar(radius * 1.15, degrees - 125)});
}

// The height includes the round head: 40 wide and 100 high leaves straight sides of 80.
Shape archedOpening(Vec top, double width, double height) {
    const double radius = width / 2;
    return Shape()
        .arc(top + Vec{0, radius}, radius, 180, 360)
        .lineTo(top + Vec{radius, height})
        .lineTo(top + Vec{-radius, height})
        .close();
}

Shape polyline(const std::vector<Vec>& corners) {
    Shape shape;
    for (const Vec corner : corners) shape.lineTo(corner);
    return shape;
}

Shape curve(const std::vector<Vec>& points) {
    const int last = std::ssize(points) - 1;
    // Clamping repeats the end points as their own neighbours.
    return spline(last, [&](int i) { return points[std::clamp(i, 0, last)]; });
}

Shape blob(const std::vector<Vec>& points) {
    const int count = std::ssize(points);
    // Wraps round: of five points, -1 is point 4 and 6 is point 1.
    return spline(count, [&](int i) { return points[(i + count) % count]; }).close();
}

}  // namespace tolven
