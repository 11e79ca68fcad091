#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "paint/noise.h"
#include "paint/shape.h"
#include "paint/tint.h"
#include "platform/pixels.h"

namespace tolven {

/// What a shape is painted with: a plain tint or a gradient.
class Brush {
public:
    struct Stop {
        double share;
        Tint tint;
    };

    Brush(Tint tint);
    static Brush linear(Vec from, Vec to, const std::vector<Stop>& stops);
    static Brush radial(Vec centre, double radius, const std::vector<Stop>& stops);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Brush(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

Brush linear(Vec from, Vec to, Tint first, Tint last);
Brush radial(Vec centre, double radius, Tint inner, Tint outer);
Brush topToBottom(Box box, Tint top, Tint bottom);
Brush leftToRight(Box box, Tint left, Tint right);

/// How new paint meets what is already there.
enum class Blend {
    Over,
    Add,       ///< Light.
    Multiply,  ///< Shade.
    Atop,      ///< Only where there is paint already.
};

enum class Typeface { Serif, SerifBold, Sans, SansBold };
enum class Align { Left, Centre, Right };

struct Lettering {
    double size = 16;
    Typeface typeface = Typeface::Serif;
    Align align = Align::Left;
};

/// A picture being painted. Separate canvases may be painted on separate threads.
class Canvas {
public:
    /// Undoes a move, turn, scale, clip or blend when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Scope&& other) noexcept;
        ~Scope();

        Scope move(Vec step) &&;
        Scope turn(double degrees) &&;
        Scope scale(double factor) &&;
        Scope scale(double across, double down) &&;
        Scope clip(const Shape& shape) &&;
        Scope blend(Blend blend) &&;

    private:
        friend Canvas;
        explicit Scope(cairo_t* context);

        cairo_t* context_;
    };

    explicit Canvas(Size size, Tint ground = kClear);
    Canvas copy() const;
    Canvas part(Point corner, Size size) const;

    Size size() const { return size_; }
    Box box() const { return {0, 0, 1.0 * size_.width, 1.0 * size_.height}; }
    cairo_t* context() { return context_.get(); }

    /// As in `const auto tilted = canvas.scope().move(hook).turn(5);`.
    Scope scope() { return Scope(context()); }

    void paint(const Brush& brush);
    void fill(const Shape& shape, const Brush& brush);
    void stroke(const Shape& shape, const Brush& brush, double width = 1);
    void line(Vec from, Vec to, const Brush& brush, double width = 1);
    /// A shape with a blurred edge: a shadow, a stain, a beam. `softness` is in pixels.
    void fillSoft(const Shape& shape, const Brush& brush, int softness);
    /// Adds light that dies away from the centre.
    void glow(Vec centre, double radius, Tint light);
    void draw(const Canvas& other, Vec corner = {}, double opacity = 1);

    /// One line of UTF-8; `anchor` is on the baseline.
    void text(std::string_view text, Vec anchor, const Lettering& lettering, const Brush& brush);
    double textWidth(std::string_view text, const Lettering& lettering);

    // These work on the pixels themselves and pay no heed to scopes.
    void blur(int radius);
    /// Darkens towards the corners, which lose `strength` of their light.
    void vignette(double strength);
    /// Makes each pixel lighter or darker by up to `strength` of itself.
    void grain(double strength, std::uint32_t seed = 1);
    /// The same in soft patches of about the given size: stains, or wood when long and thin.
    void mottle(double strength, Vec patch, std::uint32_t seed = 1);

    /// 0xAARRGGBB, the colours already multiplied by alpha, top row first.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;

private:
    cairo_surface_t* surface() const { return cairo_get_target(context_.get()); }
    void choose(const Lettering& lettering);

    Size size_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

/// Paints once as given and once mirrored in the upright through `axis`.
void onBothSides(Canvas& canvas, Vec axis, auto paint) {
    for (const double side : {-1, 1}) {
        const auto half = canvas.scope().move(axis).scale(side, 1);
        paint();
    }
}

}  // namespace tolven
