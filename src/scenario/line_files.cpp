/*
 * Cuts hand-written text files into lines and reads three formats from them: sections of names,
 * numbered texts, and "Key : value" lines. splitLines comes first in each case, and a small parser
 * then judges each line. The two formats of numbered texts share collectTexts and differ in their
 * classifier and in how the number moves on. Lines and KeyLine::value are views into the caller's
 * buffer, which must outlive them, while the tables and the numbered texts own their strings.
 */
#include "scenario/line_files.h"

#include <algorithm>

#include "core/lookup.h"
#include "media/decimal.h"
#include "scenario/ids.h"

namespace tolven {
namespace {

constexpr char kEndOfText = '\x1A';  // Old editors close a text file with it.
constexpr std::size_t kLongestExplanationLine = 998;
constexpr std::size_t kLongestName = 99;
constexpr std::size_t kLongestNameText = 49;
constexpr std::size_t kLongestNumber = 9;
/// Far more than any house has to say. Each end line files the collected text once more, so without
/// a limit a small damaged file could ask for gigabytes.
constexpr std::size_t kMostBytesOfTexts = 16 << 20;

struct SectionKeywords {
    Section section;
    std::string_view start;
    std::string_view end;
};

constexpr SectionKeywords kSections[] = {
    {Section::Items, "ITEM START", "ITEM END"},
    {Section::Events, "EVENT START", "EVENT END"},
    {Section::EventKinds, "EVENT KINDS START", "EVENT KINDS END"},
    {Section::Cursors, "CURSOR START", "CURSOR END"},
    {Section::RoomNames, "ROOM_NAME START", "ROOM_NAME END"},
    {Section::StepSounds, "STEP_SOUND START", "STEP_SOUND END"},
};

// When nothing but skipped characters is left, the search gives npos, which substr would answer
// with an exception; the min turns that into an empty rest.
std::string_view after(std::string_view text, std::string_view skipped) {
    return text.substr(std::min(text.find_first_not_of(skipped), text.size()));
}

std::string_view upTo(std::string_view text, std::string_view stops) {
    return text.substr(0, text.find_first_of(stops));
}

// An end keyword gives Section::None, an unknown one gives nullopt. The caller needs the
// difference: the first closes the section, the second leaves it open, so a '#' line can also
// serve as a remark.
std::optional<Section> sectionByKeyword(std::string_view keyword) {
    for (const auto& [section, start, end] : kSections) {
        if (keyword == start) return section;
        if (keyword == end) return Section::None;
    }
    return std::nullopt;
}

void parseDataLine(std::string_view line, Section& section, DataTables& tables) {
    line = after(line, " ");
    if (line.starts_with('#')) {
        section = sectionByKeyword(after(line.substr(1), " ")).value_or(section);
        return;
    }
    if (line.empty() || section == Section::None) return;

    // The name ends at the first space, so "lamp old" is filed as "lamp".
    const std::string_view word = upTo(line, " ");
    const std::string name(word.substr(0, kLongestName));
    // Numbers follow from the order of the lines: the third name of a section gets 2. Inserting a
    // name shifts all the later ones of its section.
    tables.names[section].add(name, 0);
    if (section == Section::StepSounds) {
        // From "hall : wood.wav" the word takes "hall", and skipping spaces and colons leaves
        // "wood.wav".
        tables.stepSoundWaves[name] =
            after(line.substr(word.size()), " :").substr(0, kLongestNameText);
    }
}

/// What a line of a file of numbered texts does.
struct TextLine {
    enum class Class { Nothing, Number, Text, End } kind = Class::Nothing;
    int number = 0;
};

TextLine classifyIndexLine(std::string_view line) {
    line = after(line, kWhiteSpace);
    if (line.empty() || line == "#" || line.starts_with('$')) return {};
    if (line.starts_with('&')) return {TextLine::Class::End};
    if (!line.starts_with('#')) return {TextLine::Class::Text};
    // Reading line[1] is in range because a lone "#" has returned above. Without a digit right
    // after the '#', as in "# 7", the number is 0.
    const bool numbered = line[1] >= '0' && line[1] <= '9';
    return {TextLine::Class::Number, numbered ? leadingNumber(line.substr(1, kLongestNumber)) : 0};
}

TextLine parseExplanationLine(std::string_view line) {
    line = after(line, " ");
    if (line.empty() || line == "#") return {};
    if (line.starts_with('*')) return {TextLine::Class::End};
    if (!line.starts_with('#')) return {TextLine::Class::Text};
    // Nine characters at most are read, so the number fits an int. Words after it are ignored: "#7
    // lamp" gives 7.
    return {TextLine::Class::Number, leadingNumber(upTo(line.substr(1, kLongestNumber), " "))};
}

/// Only a number line empties the collected text. An end line moves the number on by `idStep`.
std::vector<NumberedText> collectTexts(const std::vector<std::string_view>& lines,
                                       TextLine (*classify)(std::string_view), int idStep) {
    std::vector<NumberedText> texts;
    NumberedText collected;
    std::size_t bytesFiled = 0;
    for (const std::string_view line : lines) {
        const auto [kind, number] = classify(line);
        switch (kind) {
        case TextLine::Class::Nothing: break;
        case TextLine::Class::Number: collected = {number, {}}; break;
        // Lines are joined with nothing between them, and the untrimmed line is added, so its
        // leading spaces survive.
        case TextLine::Class::Text: collected.text += line; break;
        case TextLine::Class::End:
            // The size is checked before filing, so the texts filed so far are returned and the
            // one that crosses the limit is dropped.
            bytesFiled += collected.text.size();
            if (bytesFiled > kMostBytesOfTexts) return texts;
            // Copied, not moved, because the text goes on growing: with a step of 1, the lines
            // "#7", "a", "*", "b", "*" file 7 as "a" and 8 as "ab". Text with no end line after it
            // is not filed.
            texts.push_back(collected);
            collected.id += idStep;
            break;
        }
    }
    return texts;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view file, std::size_t longestLine) {
    std::vector<std::string_view> lines;
    file = file.substr(0, file.find(kEndOfText));
    while (!file.empty()) {
        std::string_view line = upTo(file, "\n");
        // The added 1 takes the line break along; the min covers a last line that has none.
        file.remove_prefix(std::min(line.size() + 1, file.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A zero byte ends its line early. Empty lines are kept, and it is left to the parsers to
        // skip them.
        lines.push_back(line.substr(0, std::min(line.find('\0'), longestLine)));
        // The length is measured without the '\r' but before the cut at a zero byte. With a limit
        // of 254, a line of 255 characters gives its first 254 and ends the reading.
        if (line.size() > longestLine) break;
    }
    return lines;
}

// When a name is put under two numbers, nameOf knows both, but idOf gives the later one.
void NameTable::put(int id, const std::string& name) {
    names_[id] = name;
    ids_[name] = id;
}

int NameTable::add(const std::string& name, int lowestId) {
    // The map is sorted, so its last key is the highest. With `lowestId` 100, an empty table gives
    // 100, a highest of 3 gives 100 and a highest of 120 gives 121; gaps are not filled.
    const int id = names_.empty() ? lowestId : std::max(names_.rbegin()->first + 1, lowestId);
    put(id, name);
    return id;
}

int NameTable::idOf(const std::string& name) const {
    return valueIn(ids_, name).value_or(kNoId);
}

std::optional<std::string> NameTable::nameOf(int id) const {
    return valueIn(names_, id);
}

DataTables parseDataTables(std::string_view file) {
    DataTables tables;
    // Names that stand before the first section keyword count as items.
    Section section = Section::Items;
    for (const std::string_view line : splitLines(file, kLongestNameLine)) {
        parseDataLine(line, section, tables);
    }
    return tables;
}

std::vector<NumberedText> parseIndexFile(std::string_view file, std::size_t longestLine) {
    return collectTexts(splitLines(file, longestLine), classifyIndexLine, 0);
}

std::vector<NumberedText> parseExplanations(std::string_view file) {
    return collectTexts(splitLines(file, kLongestExplanationLine), parseExplanationLine, 1);
}

// The words before the colon are joined, so "Item Name : 4" gives the key "ItemName". The colon
// has to begin a word: "ItemName: 4" becomes one long key without a value and yields none. A '#'
// or '*' at the start of a word ends the line, but after the colon both belong to the value.
std::optional<KeyLine> parseKeyLine(std::string_view line) {
    KeyLine parsed;
    for (line = after(line, " "); !line.empty(); line = after(line, " ")) {
        if (line.starts_with('#') || line.starts_with('*')) break;
        // Words read before the "&" are dropped, and so is the rest of the line.
        if (line.starts_with('&')) return KeyLine{.startsStep = true};
        if (line.starts_with(':')) {
            parsed.value = after(line.substr(1), " ");
            if (parsed.value.empty()) break;
            return parsed;
        }
        const std::string_view segment = upTo(line, " ");
        parsed.key += segment;
        line.remove_prefix(segment.size());
    }
    return std::nullopt;
}

}  // namespace tolven
