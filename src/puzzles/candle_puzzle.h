#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media/rect.h"
#include "puzzles/answers.h"
#include "puzzles/scene.h"

namespace tolven {

/// Coloured pieces stand in slots, and each must be carried to the one holder that is meant for it.
class CandlePuzzle : public Scene {
public:
    struct Slot {
        Hue piece;
        const char* cursorImage;
        const char* picture;  ///< On a holder it is this name followed by the holder's number.
        Bounds area;
    };

    struct Holder {
        Bounds area;
        Point position;
    };

    struct Layout {
        const char* background;
        Bounds exit;
        std::span<const Slot> slots;
        std::span<const Holder> holders;
        std::span<const Hue> answer;
        const char* putSound = nullptr;
    };

    CandlePuzzle();

    SceneResult update() override;
    void draw() override;
    bool takesAnimation(const std::string& /*name*/) const override { return false; }

protected:
    explicit CandlePuzzle(const Layout& layout);

private:
    /// A piece goes by the number of its slot.
    using Piece = std::size_t;

    std::string shelfSpriteName(Piece piece) const { return layout_.slots[piece].picture; }
    bool isInSlot(Piece piece) const;
    bool isSolved() const;
    void pointAtSlot(Piece piece);
    void pointAtHolder(std::size_t holder);
    void take(Piece piece);
    void letGo();

    const Layout& layout_;
    std::vector<std::optional<Piece>> placed_;
    std::optional<Piece> held_;
};

}  // namespace tolven
