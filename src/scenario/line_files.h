#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text files that people write by hand. Each reader takes a whole file.

namespace tolven {

/// The lines of a text file, whichever way they end. An over-long line is cut, and is the last.
std::vector<std::string_view> splitLines(std::string_view file, std::size_t longestLine);

/// The numbers that the data files use for one kind of name.
class NameTable {
public:
    void put(int id, const std::string& name);
    /// Gives the name the number after the highest so far, but none below `lowestId`.
    int add(const std::string& name, int lowestId);

    /// kNoId for an unknown name.
    int idOf(const std::string& name) const;
    std::optional<std::string> nameOf(int id) const;

private:
    std::map<int, std::string> names_;
    std::map<std::string, int> ids_;
};

/// The sections of "data.dat". Names outside them are ignored.
enum class Section { Items, Events, EventKinds, Cursors, RoomNames, StepSounds, None };

struct DataTables {
    std::map<Section, NameTable> names;
    std::map<std::string, std::string> stepSoundWaves;
};

/// "data.dat": "# ITEM START", then one name to a line, numbered from 0.
DataTables parseDataTables(std::string_view file);

struct NumberedText {
    int id = 0;
    std::string text;
};

constexpr std::size_t kLongestNameLine = 254;
constexpr std::size_t kLongestDialogueLine = 2998;

/// Block names, trace names and dialogue: "#7", lines of text, "&".
std::vector<NumberedText> parseIndexFile(std::string_view file, std::size_t longestLine);

/// The items' explanations: "#7", lines of text, "*".
std::vector<NumberedText> parseExplanations(std::string_view file);

/// A line of the item file or the event file: "Key : value", or "&" between two steps.
struct KeyLine {
    bool startsStep = false;
    std::string key{};
    std::string_view value{};
};

/// None for a line that says nothing.
std::optional<KeyLine> parseKeyLine(std::string_view line);

}  // namespace tolven
