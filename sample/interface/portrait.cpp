/*
 * Draws the "hero" animation, one face for each of 160 frames. A table gives stretches of frames
 * to movement functions, each turning a time t into an Expression. The painter first fills every
 * frame with the face at rest, then overwrites those stretches. The movements share no state, so
 * one can be changed alone, but the table and the frame count must agree.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "interface/face.h"
#include "interface/screens.h"
#include "paint/easing.h"
#include "paint/palette.h"

// In every movement, t runs from 0 at its first frame to 1 at its last.

namespace tolven::interface {
namespace {

/// 1 at the given moment, falling to 0 within `reach` of it.
double nearness(double t, double moment, double reach) {
    return std::max(0.0, 1 - std::abs(t - moment) / reach);
}

// Fields left out of the braces keep the defaults of Expression. The pose grows evenly with t and
// is strongest on the last frame; nothing leads back to rest.
Expression lookLeft(double t) {
    return {.turn = -t, .gazeAcross = -t};
}

Expression lookRight(double t) {
    return {.turn = t, .gazeAcross = t};
}

Expression surprised(double t) {
    return {.nod = -0.4 * t, .lids = -0.4 * t, .brows = t, .gape = 0.8 * t};
}

Expression afraid(double t) {
    return {.lids = -0.35 * t,
            .brows = 0.5 * t,
            .frown = -t,
            .smile = -0.6 * t,
            .gape = 0.4 * t,
            .pallor = t};
}

Expression smiling(double t) {
    return {.tilt = 0.4 * t, .lids = 0.25 * t, .brows = 0.3 * t, .smile = t, .gape = 0.2 * t};
}

Expression worried(double t) {
    return {.nod = 0.6 * t, .gazeDown = 0.7 * t, .lids = 0.25 * t, .frown = -t, .smile = -0.7 * t};
}

Expression determined(double t) {
    return {.nod = 0.4 * t, .lids = 0.2 * t, .brows = -0.3 * t, .frown = t, .smile = -0.3 * t};
}

Expression fright(double t) {
    // Fear rises to full by t = 1/7, holds, and fades from t = 2/3 to nothing at t = 1. In frames
    // 50 to 69 it is full from 53 to 62.
    const double shock = std::min({1.0, 7 * t, 3 * (1 - t)});
    Expression face = afraid(shock);
    face.nod = -0.7 * shock;
    face.turn = 0.25 * shock * wave(5 * t);
    face.gape = shock;
    return face;
}

Expression nodding(double t) {
    return {.nod = 1.2 * t, .lids = 0.6 * t, .smile = 0.3 * t};
}

Expression shakingHead(double t) {
    return {.turn = 0.7 * wave(t), .lids = 0.8 * t, .frown = -0.4 * t, .smile = -0.5 * t};
}

Expression wincing(double t) {
    return {.turn = -0.4 * t,
            .tilt = -0.7 * t,
            .lids = t,
            .frown = t,
            .smile = -0.8 * t,
            .gape = 0.3 * t};
}

Expression puzzled(double t) {
    return {.tilt = t, .gazeAcross = 0.6 * t, .gazeDown = -t, .brows = 0.7 * t, .jaw = -0.7 * t};
}

Expression trembling(double t) {
    // Fear stays at full strength throughout, so only the tilt and the gaze change with t.
    Expression face = afraid(1);
    face.tilt = 0.14 * wave(7 * t);
    face.gazeAcross = wave(t);
    return face;
}

Expression resting(double t) {
    // The eyes shut at frame 115, where t is 5/9. One frame away, 1/9 off, the lids get about
    // 0.31, and two frames away 0, so the blink takes three frames.
    return {.nod = 0.12 * wave(0.5 * t), .lids = nearness(t, 5.0 / 9, 0.16)};
}

Expression glancing(double t) {
    return {.gazeAcross = wave(0.75 * t), .frown = 0.3 * t};
}

Expression lookingUp(double t) {
    return {.nod = -t, .gazeDown = -1.2 * t, .brows = 0.6 * t};
}

Expression yawning(double t) {
    return {.nod = -0.5 * t, .tilt = -0.4 * t, .lids = t, .brows = 0.5 * t, .gape = t};
}

Expression sighing(double t) {
    return {.nod = 0.6 * t, .lids = t, .frown = -0.4 * t, .gape = 0.15 * t};
}

Expression chewing(double t) {
    // The bubble grows from frame 152 (t = 12/19, about 0.09) to 158 (about 1.04) and is gone at
    // 159, where chewing resumes.
    const double bubble = t < 0.95 ? std::max(0.0, (t - 0.6) * 3) : 0;
    if (bubble > 0) return {.gazeDown = bubble, .brows = bubble, .bubble = bubble};
    return {.smile = 0.2, .gape = 0.25 * std::abs(wave(2 * t)), .jaw = wave(4 * t)};
}

// Both ends belong to the movement. The last frame must come after the first, because t is divided
// by their difference.
struct Movement {
    int firstFrame;
    int lastFrame;
    Expression (*at)(double t);
};

/// The frames in between show the face at rest.
constexpr Movement kMovements[] = {
    {5, 9, lookLeft},     {10, 14, lookRight},   {25, 29, surprised},  {30, 34, afraid},
    {35, 39, smiling},    {40, 44, worried},     {45, 49, determined}, {50, 69, fright},
    {70, 74, nodding},    {75, 79, shakingHead}, {80, 84, wincing},    {85, 89, puzzled},
    {90, 109, trembling}, {110, 119, resting},   {120, 124, glancing}, {125, 129, lookingUp},
    {130, 134, yawning},  {135, 139, sighing},   {140, 159, chewing},
};
// Must be greater than every lastFrame in the table, since frames are written by index without a
// check.
constexpr int kFrames = 160;

}  // namespace

std::string portraitAnimation() {
    std::vector<IndexedImage> frames(kFrames, opaqueImage(heroFace({})));
    for (const auto& [first, last, at] : kMovements) {
        for (int frame = first; frame <= last; ++frame) {
            // The factor 1.0 keeps the division from being done in integers. Frames 5 to 9 give t
            // = 0, 0.25, 0.5, 0.75 and 1.
            frames[frame] = opaqueImage(heroFace(at(1.0 * (frame - first) / (last - first))));
        }
    }
    return PictureWriter().addAnimation("hero", frames).bytes();
}

}  // namespace tolven::interface
