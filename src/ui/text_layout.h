#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels.h"

// The markup of the game's texts:
//   /  a new line       [R]...[R]  a colour, and back       {name}  the speaker, on his own line
//   ~  a new page       <...>      what the hero repeats    a(...)  an aside, in red

namespace tolven {

enum class TextColour { Plain, Blue, Purple, Red, Black };

/// The colour that a tag's letters name.
std::optional<TextColour> colourIndexOf(std::string_view tag);
Colour colourValueOf(TextColour colour);

struct Word {
    std::string text;
    int line = 0;  ///< Within its page.
    TextColour colour = TextColour::Plain;
};

using Page = std::vector<Word>;

struct TextLayout {
    std::vector<Page> pages;
    /// The part between angle brackets; of several, the last.
    std::optional<std::string> markedPart;
};

/// Wraps a text into pages. A word longer than a line is broken between two characters.
TextLayout layOutText(std::string_view text, int linesPerPage, int bytesPerLine);

}  // namespace tolven
