/*
 * Paints with Cairo into a pixel buffer that the canvas owns. Shapes, text and other canvases go
 * through the Cairo context, while blur, vignette, grain and mottle rewrite the buffer directly
 * through pixels(). Position, clip and blend are state of the context, shared by all painting on
 * that canvas; a Scope saves that state and puts it back. Scopes on one canvas must therefore end
 * in the reverse of the order in which they began.
 */
#include "paint/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace tolven {
namespace {

// Cairo borrows the buffer instead of copying it, so the vector must not reallocate while the
// context lives. Four bytes per pixel with no padding is a stride Cairo accepts for ARGB32.
cairo_t* contextOn(std::vector<std::uint32_t>& pixels, Size size) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, size.width,
        size.height, size.width * 4);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so destroying the context later releases
    // both.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // With this rule a shape inside another cuts a hole, whichever way the two are drawn.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    return context;
}

cairo_operator_t operatorFor(Blend blend) {
    switch (blend) {
    case Blend::Over: break;
    case Blend::Add: return CAIRO_OPERATOR_ADD;
    case Blend::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case Blend::Atop: return CAIRO_OPERATOR_ATOP;
    }
    return CAIRO_OPERATOR_OVER;
}

/// Averages each pixel with those up to `radius` above and below it, and returns the picture
/// mirrored in its diagonal, so that a second call does the other direction.
std::vector<std::uint32_t> smearedAndTransposed(std::span<const std::uint32_t> pixels, Size size,
                                                int radius) {
    std::vector<std::uint32_t> result(pixels.size());
    std::vector<std::uint32_t> averages(size.width);
    // One running sum for each channel of each column. Moving down a row adds one row and drops
    // another, so the cost per pixel does not grow with the radius.
    std::vector<int> sums(size.width * 4);
    const auto addRow = [&](int y, int sign) {
        // Rows beyond the top or bottom repeat the edge row, which keeps the borders from fading.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(
            &pixels[std::clamp(y, 0, size.height - 1) * size.width]);
        for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += sign * bytes[i];
    };
    // The reciprocal of the window's height in 16-bit fixed point. For radius 3 it is 65536 / 7 =
    // 9362, and seven rows of 255 give (1785 * 9362 + 0x8000) >> 16 = 255.
    const int weight = 0x10000 / (2 * radius + 1);
    // Leaves out the last row of the first window, because the loop below adds row y + radius
    // before it averages.
    for (int y = -radius; y < radius; ++y) addRow(y, 1);
    for (int y = 0; y < size.height; ++y) {
        addRow(y + radius, 1);
        std::ranges::transform(sums, reinterpret_cast<std::uint8_t*>(averages.data()),
                               [weight](int sum) { return (sum * weight + 0x8000) >> 16; });
        // The result is size.height pixels wide, so row y becomes column y.
        for (int x = 0; x < size.width; ++x) result[x * size.height + y] = averages[x];
        addRow(y - radius, -1);
    }
    return result;
}

/// Multiplies the colour of each pixel by light(x, y).
void relight(Canvas& canvas, auto light) {
    auto pixel = canvas.pixels().begin();
    for (int y = 0; y < canvas.size().height; ++y) {
        for (int x = 0; x < canvas.size().width; ++x, ++pixel) {
            const std::uint32_t alpha = *pixel >> 24;
            if (alpha == 0) continue;
            // 256 stands for unchanged light. Negative light counts as none, since converting it
            // to unsigned would not be valid.
            const std::uint32_t factor = std::max(0.0, light(x, y)) * 256;
            const auto channel = [&](int shift) {
                // Premultiplied colour may not exceed alpha. With alpha 220, a channel of 200 lit
                // by 1.25 comes to 250 and is held at 220.
                return std::min(alpha, ((*pixel >> shift & 0xFF) * factor + 128) >> 8) << shift;
            };
            *pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

Brush::Brush(Tint tint)
    : Brush(cairo_pattern_create_rgba(tint.red, tint.green, tint.blue, tint.alpha), {}) {}

// Takes over the caller's reference to the pattern; copies of the brush share it and the last one
// frees it. A plain tint must come with no stops, because Cairo puts a solid pattern into an error
// state when it is given one.
Brush::Brush(cairo_pattern_t* pattern, const std::vector<Stop>& stops)
    : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [share, tint] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, share, tint.red, tint.green, tint.blue,
                                          tint.alpha);
    }
}

Brush Brush::linear(Vec from, Vec to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

// Both circles share a centre and the inner one has no radius, so share 0 is the centre and share
// 1 the rim.
Brush Brush::radial(Vec centre, double radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Brush linear(Vec from, Vec to, Tint first, Tint last) {
    return Brush::linear(from, to, {{0, first}, {1, last}});
}

Brush radial(Vec centre, double radius, Tint inner, Tint outer) {
    return Brush::radial(centre, radius, {{0, inner}, {1, outer}});
}

Brush topToBottom(Box box, Tint top, Tint bottom) {
    return linear(box.at(0, 0), box.at(0, 1), top, bottom);
}

Brush leftToRight(Box box, Tint left, Tint right) {
    return linear(box.at(0, 0), box.at(1, 0), left, right);
}

Canvas::Scope::Scope(cairo_t* context) : context_(context) {
    cairo_save(context_);
}

// The emptied scope restores nothing, so a chain of calls ends in a single cairo_restore for its
// single cairo_save.
Canvas::Scope::Scope(Scope&& other) noexcept : context_(std::exchange(other.context_, nullptr)) {}

Canvas::Scope::~Scope() {
    if (context_) cairo_restore(context_);
}

// Later steps of a chain work in the coordinates left by earlier ones: after move(p).scale(2), the
// point (1, 0) lands at p + (2, 0).
Canvas::Scope Canvas::Scope::move(Vec step) && {
    cairo_translate(context_, step.x, step.y);
    return std::move(*this);
}

Canvas::Scope Canvas::Scope::turn(double degrees) && {
    cairo_rotate(context_, degrees * std::numbers::pi / 180);
    return std::move(*this);
}

Canvas::Scope Canvas::Scope::scale(double factor) && {
    return std::move(*this).scale(factor, factor);
}

Canvas::Scope Canvas::Scope::scale(double across, double down) && {
    cairo_scale(context_, across, down);
    return std::move(*this);
}

// Narrows whatever clip is already in force. The shape is read in the coordinates of the steps
// before this one.
Canvas::Scope Canvas::Scope::clip(const Shape& shape) && {
    shape.trace(context_);
    cairo_clip(context_);
    return std::move(*this);
}

Canvas::Scope Canvas::Scope::blend(Blend blend) && {
    cairo_set_operator(context_, operatorFor(blend));
    return std::move(*this);
}

// Members are built in declaration order, so the pixels exist before the context that points at
// them and are freed after it.
Canvas::Canvas(Size size, Tint ground)
    : size_(size),
      pixels_(size.width * size.height),
      context_(contextOn(pixels_, size), cairo_destroy) {
    paint(ground);
}

Canvas Canvas::copy() const {
    return part({}, size_);
}

// Drawing at the negative corner brings that corner to the origin: with corner (100, 50), source
// pixel (100, 50) becomes (0, 0). Areas outside the source stay clear.
Canvas Canvas::part(Point corner, Size size) const {
    Canvas result(size);
    result.draw(*this, {-1.0 * corner.x, -1.0 * corner.y});
    return result;
}

void Canvas::paint(const Brush& brush) {
    cairo_set_source(context(), brush.pattern());
    cairo_paint(context());
}

void Canvas::fill(const Shape& shape, const Brush& brush) {
    shape.trace(context());
    cairo_set_source(context(), brush.pattern());
    cairo_fill(context());
}

// Cairo measures the width in current coordinates, so a width of 2 under scale(3) is 6 pixels.
void Canvas::stroke(const Shape& shape, const Brush& brush, double width) {
    shape.trace(context());
    cairo_set_source(context(), brush.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

void Canvas::line(Vec from, Vec to, const Brush& brush, double width) {
    stroke(polyline({from, to}), brush, width);
}

// Paints the shape in white on a small canvas of its own, blurs that, and lets the brush through
// it as a mask. This softens the edge without touching what is already on the canvas.
void Canvas::fillSoft(const Shape& shape, const Brush& brush, int softness) {
    cairo_matrix_t toPixels;
    cairo_get_matrix(context(), &toPixels);
    const Scope inPixels = scope();
    shape.trace(context());
    // Must come before the identity matrix: Cairo ties a pattern to the coordinates in force when
    // it is set, and a gradient has to stay aligned with the shape.
    cairo_set_source(context(), brush.pattern());
    cairo_identity_matrix(context());

    Vec first;
    Vec last;
    // The path was traced under the old matrix, so reading it under the identity gives its bounds
    // in pixels.
    cairo_path_extents(context(), &first.x, &first.y, &last.x, &last.y);
    cairo_new_path(context());
    // Room for the blur to spread, and a little for rounding. A shape from x = 10.6 to 50.2 with
    // softness 5 has margin 8, so the mask starts at 2 and is 56 wide.
    const int margin = softness + 3;
    const Point corner{static_cast<int>(first.x) - margin, static_cast<int>(first.y) - margin};
    Canvas mask({static_cast<int>(last.x) + margin - corner.x,
                 static_cast<int>(last.y) + margin - corner.y});
    // The shape passes through the canvas's own matrix first and is then shifted, so it lands on
    // the mask at the same scale and angle.
    cairo_translate(mask.context(), -corner.x, -corner.y);
    cairo_transform(mask.context(), &toPixels);
    mask.fill(shape, kWhite);
    mask.blur(softness);
    cairo_mask_surface(context(), mask.surface(), corner.x, corner.y);
}

void Canvas::glow(Vec centre, double radius, Tint light) {
    const Scope adding = scope().blend(Blend::Add);
    // The stops fall steeply near the centre and slowly further out, reaching nothing at the
    // radius, so the circle shows no rim.
    fill(circle(centre, radius), Brush::radial(centre, radius,
                                               {{0, light},
                                                {0.2, light.faded(0.58)},
                                                {0.45, light.faded(0.24)},
                                                {0.72, light.faded(0.06)},
                                                {1, light.faded(0)}}));
}

void Canvas::draw(const Canvas& other, Vec corner, double opacity) {
    // The scope lets go of the other canvas, whose pixels may not live as long as ours.
    const Scope borrowing = scope();
    cairo_set_source_surface(context(), other.surface(), corner.x, corner.y);
    cairo_paint_with_alpha(context(), opacity);
}

void Canvas::text(std::string_view text, Vec anchor, const Lettering& lettering,
                  const Brush& brush) {
    if (lettering.align == Align::Centre) anchor.x -= textWidth(text, lettering) / 2;
    if (lettering.align == Align::Right) anchor.x -= textWidth(text, lettering);
    // Needed even after textWidth(), which left-aligned text never calls.
    choose(lettering);
    cairo_set_source(context(), brush.pattern());
    cairo_move_to(context(), anchor.x, anchor.y);
    // Cairo wants a terminated string, which a string_view does not promise.
    cairo_show_text(context(), std::string(text).c_str());
    // Showing text leaves a current point at its end; without this the next shape could start from
    // there.
    cairo_new_path(context());
}

double Canvas::textWidth(std::string_view text, const Lettering& lettering) {
    choose(lettering);
    cairo_text_extents_t extents;
    cairo_text_extents(context(), std::string(text).c_str(), &extents);
    // The advance rather than the inked width, so spaces at the ends count towards alignment.
    return extents.x_advance;
}

void Canvas::choose(const Lettering& lettering) {
    using enum Typeface;
    const bool serif = lettering.typeface == Serif || lettering.typeface == SerifBold;
    const bool bold = lettering.typeface == SerifBold || lettering.typeface == SansBold;
    cairo_select_font_face(context(), serif ? "NanumMyeongjo" : "NanumBarunGothic",
                           CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context(), lettering.size);

    // The desktop's own font settings must not leave coloured fringes in our pictures.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(context(), options);
    // The context has taken its own copy of the options.
    cairo_font_options_destroy(options);
}

void Canvas::blur(int radius) {
    // Two flat averages in a row are close enough to a bell curve.
    for (const int reach : {radius / 2, radius - radius / 2}) {
        // The first pass returns the picture on its side, hence the swapped size in the second,
        // which turns it upright again. Radius 7 is split into reaches of 3 and 4.
        const auto sideways = smearedAndTransposed(pixels(), size_, reach);
        std::ranges::copy(smearedAndTransposed(sideways, {size_.height, size_.width}, reach),
                          pixels().begin());
    }
}

void Canvas::vignette(double strength) {
    const Vec centre = box().centre();
    relight(*this, [&](int x, int y) {
        // Each part runs from -1 to nearly 1. A corner gives (1 + 1) / 2 and loses the full
        // `strength`, the middle of an edge loses half, and the centre nothing.
        const Vec away{x / centre.x - 1, y / centre.y - 1};
        return 1 - strength * (away.x * away.x + away.y * away.y) / 2;
    });
}

void Canvas::grain(double strength, std::uint32_t seed) {
    const Noise noise(seed);
    relight(*this, [&](int x, int y) { return 1 + strength * (2 * noise.at(x, y) - 1); });
}

void Canvas::mottle(double strength, Vec patch, std::uint32_t seed) {
    const Noise noise(seed);
    // Dividing by `patch` stretches the noise: a patch of {200, 4} changes slowly across and
    // quickly down, giving long streaks.
    relight(*this, [&](int x, int y) {
        return 1 + strength * (2 * noise.clouds({x / patch.x, y / patch.y}, 3) - 1);
    });
}

std::span<std::uint32_t> Canvas::pixels() {
    // Finishes Cairo's pending drawing before the pixels are read, then tells it they may change.
    // Ask for the span again after painting through Cairo instead of keeping an old one.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    return pixels_;
}

std::span<const std::uint32_t> Canvas::pixels() const {
    return pixels_;
}

}  // namespace tolven
