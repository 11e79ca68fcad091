/*
 * Paints a boiler wall and a round gauge from layered flat shapes. paintBoiler measures in
 * hundredths of the canvas width and works from back to front: bricks, drum, pipes, then the valve
 * and the gauge that sit on the pipes. paintGauge uses only its arguments, so it can be drawn at
 * any place and size.
 */
#include "scenes/boiler.h"

#include "scenes/props.h"

namespace tolven::scenes {
namespace {

constexpr Tint kCopper = rgb(0xA8623A);
constexpr Tint kWarning = rgb(0xB42A20);

void paintDrum(Canvas& canvas, Box drum) {
    paintShadow(canvas, rectangle(drum), 16);
    canvas.fill(rectangle(drum), upright(drum, rgb(0x4A4A4C)));
    for (const double down : {0.06, 0.94}) {
        const Box hoop{drum.x - 3, drum.at(0, down).y - 9, drum.width + 6, 18};
        paintShadow(canvas, rectangle(hoop), 3);
        canvas.fill(rectangle(hoop), upright(hoop, rgb(0x5E5650)));
        // Rivets stand 9 degrees apart around a cylinder seen from the side, so the cosine crowds
        // them towards the edges: neighbours are about 0.08 of the hoop's width apart in the
        // middle and 0.02 at the ends. Numbers 0 and 20 would sit right on the edge and are left
        // out.
        for (int rivet = 1; rivet < 20; ++rivet) {
            paintBall(canvas, hoop.at(0.5 + polar(0.5, rivet * 9).x, 0.5), 3.2, kIron);
        }
    }
}

void paintPipe(Canvas& canvas, Box pipe) {
    paintShadow(canvas, rectangle(pipe), 8);
    canvas.fill(rectangle(pipe), upright(pipe, kCopper));
    for (const double down : {0.2, 0.8}) {
        const Box flange{pipe.x - 4, pipe.at(0, down).y, pipe.width + 8, 10};
        paintShadow(canvas, rectangle(flange), 2);
        canvas.fill(rounded(flange, 2), upright(flange, kBrass.lit(0.8)));
    }
}

void paintValve(Canvas& canvas, Vec centre, double radius) {
    // The inner circle cuts a hole in the outer one, so the rim casts a shadow but the open wheel
    // between the spokes does not.
    paintShadow(canvas, circle(centre, radius + 3).add(circle(centre, radius - 3)), 6);
    for (int spoke = 0; spoke < 5; ++spoke) {
        canvas.line(centre, centre + polar(radius, 20 + 72 * spoke), kWarning.lit(0.7), radius / 7);
    }
    paintRing(canvas, centre, radius, radius / 5, kWarning);
    paintBall(canvas, centre, radius / 4, kBrass);
}

}  // namespace

void paintGauge(Canvas& canvas, Vec centre, double radius, double reading) {
    // Angles grow clockwise from the right, so the scale starts at the lower left, passes the top
    // at 0.5 and ends at the lower right; a reading of 0.8 gives 348 degrees, inside the red arc
    // that begins at 335.
    const auto angle = [](double share) { return mix(140, 400, share); };
    paintShadow(canvas, circle(centre, radius * 1.08), 5);
    canvas.fill(circle(centre, radius), radial(centre, radius, kIvory, kIvory.lit(0.66)));
    canvas.stroke(Shape().arc(centre, radius * 0.68, angle(0.75), angle(1)), kWarning, radius / 10);
    for (int mark = 0; mark <= 20; ++mark) {
        const Vec outwards = polar(radius, angle(mark / 20.0));
        canvas.line(centre + outwards * (mark % 2 ? 0.8 : 0.73), centre + outwards * 0.87, kSoot,
                    radius / 40);
    }
    const Vec needle = polar(radius, angle(reading));
    canvas.line(centre - needle * 0.18, centre + needle * 0.72, kSoot, radius / 18);
    paintBall(canvas, centre, radius / 10, kBrass);
    paintRing(canvas, centre, radius, radius / 8, kBrass);
}

void paintBoiler(Canvas& canvas) {
    const Box all = canvas.box();
    const double unit = all.width / 100;
    paintBricks(canvas, all, {8 * unit, 3.6 * unit}, rgb(0x74483A));
    paintDrum(canvas, {21 * unit, 0, 63 * unit, all.height});
    for (const double x : {5, 13, 90}) paintPipe(canvas, {x * unit, 0, 4 * unit, all.height});
    // The centres at 15 and 92 hundredths are the middles of the pipes that start at 13 and 90 and
    // are 4 wide, so move them together.
    paintValve(canvas, all.at(0.15, 0.58), 5 * unit);
    paintGauge(canvas, all.at(0.92, 0.42), 5 * unit, 0.8);
    canvas.mottle(0.3, {30, 60});
}

}  // namespace tolven::scenes
