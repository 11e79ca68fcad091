#pragma once

#include <functional>
#include <string_view>

#include "paint/canvas.h"
#include "paint/screen.h"
#include "writers/picture_writer.h"

// What the interface is made of: dark wood, tarnished brass and parchment.

namespace tolven::interface {

constexpr Tint kWalnut = rgb(0x3A2416);
constexpr Tint kLeather = rgb(0x5C3620);
constexpr Tint kBrass = rgb(0xB8924A);
constexpr Tint kParchment = rgb(0xDCC9A0);
constexpr Tint kInk = rgb(0x2A1A10);
constexpr Tint kRedInk = rgb(0x8A1E18);
constexpr Tint kCandlelight = rgb(0xFFC468);
constexpr Tint kIvory = rgb(0xFFF2D0);
constexpr Tint kSoot = rgb(0x120C0A);

/// A button's words. The gloss is for players without Korean.
struct Label {
    std::string_view korean;
    std::string_view gloss;
};

/// Paints in the screen's coordinates.
using Painter = std::function<void(Canvas&)>;

/// A sprite that will lie at `place` over anything at all.
IndexedImage cutOut(Bounds place, const Painter& paint);
/// A sprite that will always lie over `screen`, and can therefore have soft edges.
IndexedImage overlay(const Canvas& screen, Bounds place, const Painter& paint);
/// A piece of `screen` painted over, for the pictures that are drawn without colour key.
IndexedImage patch(const Canvas& screen, Bounds place, const Painter& paint);

/// Polished metal of the given colour, lit from the first place.
Brush metal(Vec from, Vec to, Tint tint);
Canvas woodGrain(Size size, Tint tint);
/// A sheet with worn, browned edges.
Canvas parchment(Size size, Tint tint, std::uint32_t seed);

void paintBrassRim(Canvas& canvas, Box box, double radius, double width);
void paintRivet(Canvas& canvas, Vec centre, double radius);
/// A dark hollow in a brass rim.
void paintRecess(Canvas& canvas, Box box, const Brush& floor);
/// The face of a button, which shines while the pointer is on it.
void paintPlate(Canvas& canvas, Box box, bool lit);
/// A line that tapers away on both sides of a diamond.
void paintFlourish(Canvas& canvas, Vec centre, double reach, Tint tint);

Tint letterTint(bool lit);
/// Text with a shadow.
void emboss(Canvas& canvas, std::string_view text, Vec anchor, const Lettering& lettering,
            const Brush& brush);
/// The Korean word and its gloss side by side, in the middle of a plate.
void paintLabelledPlate(Canvas& canvas, Box box, Label label, bool lit);
/// A mouse with its right button marked, and what that button does here.
void paintRightClickHint(Canvas& canvas, Vec centre, std::string_view action);

}  // namespace tolven::interface
