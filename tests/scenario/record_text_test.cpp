/*
 * Checks how a text falls into records and how the text is taken out of a file that ends with its
 * length. The reader is run until it yields nothing more, and its records are spelt as opcode and
 * text in brackets.
 */
#include "scenario/record_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace tolven {
namespace {

using namespace std::string_literals;

/// "#49(3) 47(door) "
std::string recordsOf(std::string_view text) {
    std::string all;
    RecordReader reader(text);
    while (const auto record = reader.next()) {
        if (record->structural) all += '#';
        all += std::to_string(static_cast<int>(record->opcode));
        all.append("(").append(record->text).append(") ");
    }
    return all;
}

TEST(RecordText, FallsIntoRecords) {
    // Reading ends at #55 but not at a plain 55. Opcodes are read like leading integers, so "+12x"
    // is 12 and "abc" is 0. After a # nine characters count, which turns 0000000402 into 40;
    // elsewhere 255 do, so 254 zeros and "47" give 4.
    const std::pair<std::string, std::string> examples[] = {
        {"", ""},
        {" \t\r\n;;#", ""},
        {"#49:3;#40;47:door;150;", "#49(3) #40() 47(door) 150() "},
        {"  1:5;\r\n\t\v\f2:6;\n", "1(5) 2(6) "},
        {"178: a:b c\n;", "178( a:b c\n) "},
        {":5;abc:5;+12x:5;-3:1;# 40;", "0(5) 0(5) 12(5) -3(1) #40() "},
        {"1:5;#55;12:1;", "1(5) "},
        {"55;12:1;", "55() 12(1) "},
        {"1:5;150", "1(5) 150() "},
        {"47:door", "47(door) "},
        {"47:do\0or;1:5;"s, "47(do) "},
        // What is too long is cut, and the next record is not lost.
        {"#38:0123456789abc;1:5;", "#38(012345678) 1(5) "},
        {"#0000000402;1:5;", "#40() 1(5) "},
        {"47:" + std::string(300, 'x') + ";1:5;", "47(" + std::string(255, 'x') + ") 1(5) "},
        {std::string(254, '0') + "47:x;1:5;", "4(x) 1(5) "},
    };
    for (const auto& [text, records] : examples) EXPECT_EQ(recordsOf(text), records) << text;
}

TEST(RecordText, TheLengthAtTheEndMustFitTheFile) {
    // The last four bytes hold the length, lowest byte first: \x82\1\0\0 is 0x182. A length below
    // what is there shortens the text, one above it makes the file unreadable.
    const std::pair<std::string, std::optional<std::string>> examples[] = {
        {"#55;\4\0\0\0"s, "#55;"},
        {"#55;\2\0\0\0"s, "#5"},
        {"\0\0\0\0"s, ""},
        {std::string(0x182, ';') + "\x82\1\0\0"s, std::string(0x182, ';')},
        {"#55;\5\0\0\0"s, std::nullopt},
        {"#55;\xFF\xFF\xFF\xFF", std::nullopt},
        {"\0\0\0"s, std::nullopt},
    };
    for (const auto& [file, text] : examples) EXPECT_EQ(recordTextOf(file), text) << file;
}

}  // namespace
}  // namespace tolven
