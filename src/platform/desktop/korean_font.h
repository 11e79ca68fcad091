#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/owned.h"
#include "platform/pixels.h"

namespace tolven {

/// The game's one typeface. Each letter is rendered once for each size, and then only blended.
class KoreanFont {
public:
    /// False when none of the families that fit the text boxes is installed.
    bool open();

    /// As Display::drawText, onto 5-6-5 pixels.
    void draw(PixelView target, Point corner, int height, Colour colour, std::string_view text);

private:
    struct Glyph {
        int byteCount = 1;  ///< Of the text that it stands for.
        int advance = 0;
        Point offset{};  ///< From the top left corner of its cell.
        Size size{};
        std::vector<std::uint8_t> coverage{};
    };

    const Glyph& glyphFor(std::string_view character, int height);
    Glyph render(std::string_view character, int height);
    static void blend(const Glyph& glyph, PixelView target, Point cell, Pixel ink);

    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec_, FT_Done_Face> face_;
    std::map<std::pair<int, std::string>, Glyph> glyphs_;  ///< By height and character.
};

}  // namespace tolven
