/*
 * Builds light fixtures from simple solids set on the caller's Place, and adds the light they
 * cast. The look and the lighting are separate: luminous materials make a flame, glass or bulb
 * glow, while light() puts a source near it. The two are placed by hand, so a glowing part that
 * moves needs its light moved too. Heights run along y; wall fixtures reach out towards negative
 * z, and hanging ones are measured from a point one drop below the ceiling.
 */
#include "scenery/lamps.h"

namespace tolven::scenery {

// The flame starts 0.004 above the wax. The candle's own light is a fiftieth of kFirelight, so a
// group needs a stronger one beside it, as candelabrum adds.
void candle(const Place& foot, double height, unsigned colour, double radius) {
    foot.rod({}, {0, height, 0}, radius, luminous(colour, 0.75F));
    foot.at(0, height + 0.004, 0)
        .lathe({{0.003, 0}, {0.011, 0.014}, {0.009, 0.032}, {0.001, 0.065}}, luminous(0xFFC868, 9));
    foot.light({.position = {0, height + 0.03, 0},
                .light = kFirelight * 0.02F,
                .radius = 0,
                .halo = 0.04F});
}

void candlestick(const Place& foot) {
    foot.lathe({{0.06, 0},
                {0.05, 0.012},
                {0.014, 0.035},
                {0.011, 0.07},
                {0.024, 0.095},
                {0.01, 0.12},
                {0.012, 0.155},
                {0.042, 0.168},
                {0.02, 0.172},
                {0.026, kCandlestickHeight}},
               brass());
}

void candelabrum(const Place& foot, float strength) {
    // Stretching the height by 1.7 lifts the socket from 0.2 to 0.34, which is where the middle
    // candle stands; change one and the other must follow.
    candlestick(foot.stretched(1.2, 1.7, 1.2));
    candle(foot.at(0, 0.34, 0), 0.17);
    for (const double side : {-1, 1}) {
        foot.pipe(
            {{0, 0.22, 0}, {side * 0.08, 0.18, 0}, {side * 0.14, 0.22, 0}, {side * 0.14, 0.28, 0}},
            0.01, brass());
        // With side at -1 or 1 the outer candles are 0.13 and 0.17 tall, so the pair is uneven.
        candle(foot.at(side * 0.14, 0.28, 0), 0.15 + side * 0.02);
    }
    foot.light({.position = {0, 0.55, 0}, .light = kLamplight * strength, .radius = 0.12F});
}

void chandelier(const Place& ceiling, double drop, float strength) {
    constexpr int kArms = 8;
    const Place hub = ceiling.at(0, -drop, 0);
    hub.rod({}, {0, drop, 0}, 0.014, brass());
    hub.lathe(
        {{0.005, -0.22}, {0.08, -0.12}, {0.09, -0.05}, {0.03, 0.05}, {0.06, 0.2}, {0.015, 0.35}},
        brass());
    for (int i = 0; i < kArms; ++i) {
        // Turning the place lets one arm, laid out along x, serve for all eight: they stand at 12,
        // 57 and so on up to 327 degrees.
        const Place arm = hub.turned(360.0 * i / kArms + 12);
        arm.pipe({{0.04, 0, 0}, {0.22, -0.13, 0}, {0.44, -0.12, 0}, {0.56, 0.04, 0}}, 0.014,
                 brass());
        arm.spike({0.56, 0.03, 0}, {0.56, 0.06, 0}, 0.02, 0.06, brass());
        arm.egg({0.44, -0.21, 0}, {0.018, 0.05, 0.018}, silver());
        arm.rod({0.56, 0.06, 0}, {0.56, 0.22, 0}, 0.018, luminous(kIvory, 0.7F));
        arm.egg({0.56, 0.27, 0}, {0.018, 0.042, 0.018}, luminous(0xFFC868, 9));
    }
    // One source stands for the eight flames, which are bare shapes here and not calls to
    // candle().
    hub.light({.position = {0, 0.15, -0.15},
               .light = kLamplight * strength,
               .radius = 0.45F,
               .halo = 0.3F});
}

void sconce(const Place& wall, float strength) {
    wall.egg({0, -0.12, 0}, {0.06, 0.12, 0.03}, brass());
    wall.pipe({{0, -0.14, 0}, {0, -0.22, -0.12}, {0, -0.18, -0.22}, {0, -0.08, -0.22}}, 0.012,
              brass());
    // The glass starts exactly where the pipe ends, 0.22 out from the wall.
    wall.at(0, -0.08, -0.22)
        .lathe({{0.03, 0}, {0.075, 0.05}, {0.08, 0.11}, {0.06, 0.17}, {0.075, 0.2}},
               luminous(0xFFD090, 4));
    wall.light({.position = {0, 0.04, -0.28}, .light = kLamplight * strength, .halo = 0.14F});
}

void tableLamp(const Place& foot, unsigned shade, float strength) {
    foot.lathe({{0.085, 0},
                {0.075, 0.02},
                {0.02, 0.045},
                {0.05, 0.12},
                {0.04, 0.18},
                {0.012, 0.24},
                {0.01, 0.33}},
               brass());
    foot.lathe({{0.18, 0.33}, {0.16, 0.41}, {0.11, 0.48}, {0.05, 0.51}}, luminous(shade, 1.6F));
    foot.light({.position = {0, 0.42, 0},
                .light = kLamplight * strength,
                .radius = 0.08F,
                .halo = 0.1F,
                .shaded = true});
}

void lantern(const Place& foot, float strength) {
    const Material tin = iron(0x4C4844);
    foot.lathe({{0.075, 0}, {0.07, 0.04}, {0.045, 0.055}}, tin);
    foot.lathe({{0.04, 0.055}, {0.06, 0.11}, {0.04, 0.2}}, luminous(0xFFC070, 5));
    foot.lathe({{0.06, 0.2}, {0.025, 0.25}}, tin);
    foot.at(0, 0.25, 0).hoop(0.06, 0.005, tin, 0.5);
    // The side bars lean in from 0.066 to 0.0594, to end close to the hoop's 0.06.
    for (const double x : {-0.066, 0.066}) foot.rod({x, 0.03, 0}, {x * 0.9, 0.25, 0}, 0.005, tin);
    foot.light(
        {.position = {0, 0.14, 0}, .light = kLamplight * strength, .radius = 0.14F, .halo = 0.11F});
}

void hangingBulb(const Place& ceiling, double drop, Spectrum light) {
    const Place socket = ceiling.at(0, -drop, 0);
    socket.rod({}, {0, drop, 0}, 0.008, darkness());
    socket.lathe({{0.2, 0}, {0.06, 0.08}, {0.03, 0.15}}, iron(0x506858));
    socket.ball({0, -0.04, 0}, 0.05, luminous(0xFFE8C0, 9));
    socket.light({.position = {0, -0.13, 0}, .light = light, .radius = 0.12F, .halo = 0.14F});
}

Place torch(const Place& wall, float strength) {
    const Vec3 head{0, 0, -0.3};
    wall.box({-0.05, -0.45, -0.02}, {0.05, -0.15, 0}, iron());
    wall.rod({0, -0.22, 0}, {0, -0.22, -0.21}, 0.014, iron());
    wall.spike({0, -0.55, -0.08}, head, 0.018, 0.032, wood());
    // The returned place has its origin at the head of the shaft, not in the fire: the glowing
    // shape spans 0.02 to 0.24 above it, and the light sits at 0.16.
    Place flame = wall.at(head.x, head.y, head.z);
    flame.lathe({{0.035, -0.1}, {0.075, 0.02}}, iron(0x403834));
    flame.lathe({{0.05, 0.02}, {0.06, 0.07}, {0.03, 0.15}, {0.002, 0.24}}, luminous(0xFF9838, 5));
    flame.light({.position = {0, 0.16, -0.05},
                 .light = kFirelight * strength,
                 .radius = 0.14F,
                 .halo = 0.17F});
    return flame;
}

}  // namespace tolven::scenery
