#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "puzzles/answers.h"
#include "writers/game_folder.h"

namespace tolven {

// The sketches under a page's text, which give its hint to a player without Korean too.

struct BottleRow {
    std::array<Hue, 4> hues;
};
struct NumberedCandle {
    int number;
    Hue hue;
};
struct ThreeButtons {
    int marked;  ///< 0 is the left one.
};
struct RoundLock {
    std::array<Hue, 4> hues;  ///< Bottom, left, top, right.
};
struct LargeFigures {
    std::string figures;
};
struct CrossAndRuby {};

using Sketch = std::variant<std::monostate, BottleRow, NumberedCandle, ThreeButtons, RoundLock,
                            LargeFigures, CrossAndRuby>;

/// Texts are UTF-8. The writing gets smaller until the longest line fits.
struct DocumentPage {
    std::string heading;
    std::vector<std::string> lines;
    Sketch sketch{};
    std::string signature{};
};

struct Documents {
    std::map<std::string, DocumentPage> papers;  ///< By picture name.
    std::array<DocumentPage, 5> diary;
    std::array<DocumentPage, 6> file;
    std::array<DocumentPage, 10> roll;
};

/// Adds the picture files of the menus, the bar, the bag, the items, the cursors, the portrait and
/// the documents to "Data/".
void addInterface(GameFolder& folder, const Documents& documents);

}  // namespace tolven
