/*
 * Checks the readers of line-based text: splitting into lines, name sections, numbered index and
 * explanation texts, and key lines. Most tests run a table of examples through one reader, spell
 * the result as a short string and compare that with the expected spelling, so a new case is one
 * more row.
 */
#include "scenario/line_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/ids.h"

namespace tolven {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

// The file is a std::string and not a C string because one example holds a zero byte in its
// middle.
struct Example {
    std::string file;
    std::string meaning;
};

/// "5=text|6=text|"
std::string spell(const std::vector<NumberedText>& texts) {
    std::string all;
    for (const auto& [id, text] : texts) all += std::to_string(id) + '=' + text + '|';
    return all;
}

/// "first|second|", from number 0 on.
std::string spell(const NameTable& table) {
    std::string all;
    // Stops at the first number without a name, so the spelling also shows that the numbers run on
    // from 0 without a gap.
    for (int id = 0; const auto name = table.nameOf(id); ++id) all += *name + '|';
    return all;
}

TEST(LineFiles, LinesEndEitherWayAndAnOverLongOneIsTheLast) {
    // The limit is 4 characters, not counting the line end, so 1234 with \r\n still fits. Of 12345
    // the first four are kept and reading stops. \x1A ends the whole text, a zero byte just its
    // line, and a lone \r is an ordinary character.
    const Example examples[] = {
        {"", ""},
        {"a\nb\n", "a|b|"},
        {"a\r\n\r\nb", "a||b|"},
        {"a\rb\n", "a\rb|"},
        {"1234\r\nnext", "1234|next|"},
        {"a\n12345\nlost", "a|1234|"},
        {"a\nb\x1Alost\nlost", "a|b|"},
        {"a\0b\nc"s, "a|c|"},
    };
    for (const auto& [file, meaning] : examples) {
        std::string lines;
        for (const std::string_view line : splitLines(file, 4)) lines.append(line) += '|';
        EXPECT_EQ(lines, meaning) << file;
    }
}

TEST(LineFiles, EachSectionOfTheNameListNumbersItsOwnNames) {
    // Names ahead of any heading count as items. A trailing blank keeps "#EVENT END " from closing
    // its section, so knock is still an event, while blanks before and after the # of a START line
    // do no harm. What follows a proper END is dropped.
    DataTables tables = parseDataTables(
        "early\n# ITEM START\n  key : a remark\n\n   \n# ITEM END\nstray\n"
        "#EVENT START\nring\n# a remark\n#EVENT END \nknock\n#EVENT END\nstray\n"
        "  #  EVENT KINDS START\npicture\n# EVENT KINDS END\nstray\n"
        "# CURSOR START\nhand\n# CURSOR END\nstray\n"
        "# ROOM_NAME START\nH\n# ROOM_NAME END\nstray\n"
        "# STEP_SOUND START\nwood : Ewood 2\nmute\n# STEP_SOUND END\nstray\n"
        "# ITEM START\nlate\nkey\n");

    EXPECT_EQ(spell(tables.names[Section::Items]), "early|key|late|key|");
    // The reopened item section counts on: early 0, key 1, late 2, key 3. A name that occurs twice
    // is found under its last number.
    EXPECT_EQ(tables.names[Section::Items].idOf("key"), 3);
    EXPECT_EQ(tables.names[Section::Items].idOf("ring"), kNoId);
    EXPECT_EQ(spell(tables.names[Section::Events]), "ring|knock|");
    EXPECT_EQ(spell(tables.names[Section::EventKinds]), "picture|");
    EXPECT_EQ(spell(tables.names[Section::Cursors]), "hand|");
    EXPECT_EQ(spell(tables.names[Section::RoomNames]), "H|");
    EXPECT_EQ(spell(tables.names[Section::StepSounds]), "wood|mute|");
    EXPECT_THAT(tables.stepSoundWaves, ElementsAre(Pair("mute", ""), Pair("wood", "Ewood 2")));
}

TEST(LineFiles, LongNamesAndTheirTextsAreCut) {
    // Names keep 99 characters and their texts 49, so the 120 and 60 given here both lose their
    // ends.
    const DataTables tables = parseDataTables("# STEP_SOUND START\n" + std::string(120, 'n') +
                                              " : " + std::string(60, 't'));
    EXPECT_THAT(tables.stepSoundWaves,
                ElementsAre(Pair(std::string(99, 'n'), std::string(49, 't'))));
}

TEST(LineFiles, AnIndexFilesTheTextBetweenANumberAndAnAmpersand) {
    // Lines are joined with nothing between them, and their own blanks stay. An ampersand files
    // the text but does not clear it, so "two" is filed as "onetwo"; a new number does clear it.
    // Without digits straight after the # the number becomes 0, and of ten digits the first nine
    // count.
    const Example examples[] = {
        {"#5\none\n two \n&", "5=one two |"},
        {"#5\none\n\n \t\n#\n$ remark\ntwo\n&", "5=onetwo|"},
        {"\t#5 remark\none\n  & remark", "5=one|"},
        {"#5\none\n&\ntwo\n&", "5=one|5=onetwo|"},
        {"#5\nlost\n#6\n&\n#7\nnever closed", "6=|"},
        {"one\n&", "0=one|"},
        {"#5\n#x7\na\n&\n# 7\nb\n&\n#-7\nc\n&", "0=a|0=b|0=c|"},
        {"#1234567890\none\n&", "123456789=one|"},
    };
    for (const auto& [file, meaning] : examples) {
        EXPECT_EQ(spell(parseIndexFile(file, kLongestNameLine)), meaning) << file;
    }
}

TEST(LineFiles, ExplanationsCountOnByThemselves) {
    // With its x added the line is too long and therefore the last one read, so the closing
    // asterisk is not reached and nothing is filed.
    const std::string longest(998, 'x');
    // An asterisk files the text so far and raises the number by one: 3 is "firstsecond", then 4
    // is "firstsecondthird". Ampersands and dollar signs are plain text here, and so is an
    // asterisk behind a tab, though not one behind spaces.
    const Example examples[] = {
        {"#3\nfirst\nsecond\n*\nthird\n*", "3=firstsecond|4=firstsecondthird|"},
        {"first\n*\n  #7 remark\n two\n#\n  \n  *", "0=first|7= two|"},
        {"#3\n&\n$\n\t*\n*", "3=&$\t*|"},
        {longest + "\n*", "0=" + longest + '|'},
        {longest + "x\n*", ""},
    };
    for (const auto& [file, meaning] : examples) {
        EXPECT_EQ(spell(parseExplanations(file)), meaning) << file;
    }
}

TEST(LineFiles, EndLinesCannotRepeatATextWithoutLimit) {
    std::string file;
    // As each text contains the ones before it, 2000 of them without a limit would need 100 * (1 +
    // ... + 2000) = 200,100,000 bytes, ten times what is allowed below.
    for (int i = 0; i < 2000; ++i) file += std::string(100, 'x') + "\n*\n";

    const std::vector<NumberedText> texts = parseExplanations(file);
    std::size_t bytes = 0;
    for (const NumberedText& filed : texts) bytes += filed.text.size();
    EXPECT_GT(texts.size(), 500U);
    EXPECT_LT(bytes, 20'000'000U);
}

TEST(LineFiles, AKeyLineNeedsABlankBeforeItsColon) {
    // Spaces inside a key are dropped but a tab stays. The value loses its leading blanks and
    // keeps everything else, even a # or another colon. An empty value makes the line count for
    // nothing.
    const Example examples[] = {
        {"ItemName : 7", "ItemName=7"},
        {"  Item Name :7", "ItemName=7"},
        {"FileName :  a # b: ", "FileName=a # b: "},
        {"Item\tName : 7", "Item\tName=7"},
        {"  & remark", "step"},
        {"ItemName: 7", "nothing"},
        {"ItemName # : 7", "nothing"},
        {"* ItemName : 7", "nothing"},
        {"ItemName :  ", "nothing"},
        {"FILE END!!!", "nothing"},
    };
    for (const auto& [line, meaning] : examples) {
        std::string read = "nothing";
        if (const auto parsed = parseKeyLine(line)) {
            read = parsed->startsStep ? "step" : parsed->key + '=' + std::string(parsed->value);
        }
        EXPECT_EQ(read, meaning) << line;
    }
}

}  // namespace
}  // namespace tolven
