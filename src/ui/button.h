#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "media/rect.h"
#include "ui/sprite_sheet.h"

namespace tolven {

constexpr std::string_view kButtonSound = "Eclick3";

/// A clickable area with two pictures. The code tells its owner what a click means.
template <class Code>
struct Button {
    Code code{};
    std::string_view normalSpriteName;  ///< Empty for a button that is painted on its page.
    std::string_view hoverSpriteName;
    Bounds bounds;

    /// The edges are outside.
    constexpr bool contains(Point point) const { return bounds.contains(point); }
    constexpr Point position() const { return bounds.topLeft(); }

    void draw(SpriteSheet& sprites, bool hovered) const {
        sprites.drawAt(hovered ? hoverSpriteName : normalSpriteName, position());
    }
};

/// The buttons of one page, and which of them the pointer is on.
template <class Code>
class ButtonGroup {
public:
    ButtonGroup() = default;
    /// The table must outlive the group.
    explicit ButtonGroup(std::span<const Button<Code>> buttons) : buttons_(buttons) {}

    /// Lights the button under the pointer. Where two overlap, it is the later one.
    std::optional<Code> hitTest(Point pointer) {
        hovered_.reset();
        for (const Button<Code>& button : buttons_) {
            if (button.contains(pointer)) hovered_ = button.code;
        }
        return hovered_;
    }

    void draw(SpriteSheet& sprites) const {
        for (const Button<Code>& button : buttons_) button.draw(sprites, hovered_ == button.code);
    }

private:
    std::span<const Button<Code>> buttons_;
    std::optional<Code> hovered_;
};

}  // namespace tolven
