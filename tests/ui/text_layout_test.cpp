/*
 * Checks how marked-up text is broken into pages, lines and coloured words. A table of cases
 * compares each layout, written out by sketch as a short string, with the expected one; further
 * tests look at the remembered marked part and feed in random mixtures of marks. Text is laid out
 * in code page 949, where a Hangul syllable takes two bytes, and converted back to UTF-8 for
 * comparison and messages.
 */
#include "ui/text_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace tolven {
namespace {

constexpr int kLinesPerPage = 3;

/// The layout in one line: "/" for each line passed, "~" between pages, "word:R" for a colour.
std::string sketch(const TextLayout& layout) {
    // Indexed by the numeric value of the word's colour, so the order here must follow that
    // enumeration.
    constexpr std::string_view kColourMarks[] = {"", ":B", ":P", ":R", ":BA"};
    std::string out;
    for (const Page& page : layout.pages) {
        if (&page != layout.pages.data()) out += '~';
        int line = 0;
        for (const Word& word : page) {
            if (word.line > line) out.append(word.line - line, '/');
            else if (&word != page.data()) out += ' ';
            line = word.line;
            out.append(toUtf8(word.text)).append(kColourMarks[static_cast<int>(word.colour)]);
        }
    }
    return out;
}

TEST(TextLayout, FollowsTheMarkup) {
    // Widths are in bytes, blanks included: "abc def" needs 3 + 1 + 3 = 7 and fits in 7, while in
    // 6 "def" moves down. Two syllables, a blank and two more need 4 + 1 + 4 = 9 and so wrap at 8.
    // The case with an eleventh word wraps although the ten before it fill just 19 of 30 bytes.
    const struct {
        const char* why;
        int bytesPerLine;
        std::string_view text;
        std::string_view expected;
    } kCases[] = {
        {"nothing", 30, "   ", ""},
        {"a line is filled to its last byte", 7, "abc def gh", "abc def/gh"},
        {"one byte more wraps", 6, "abc def gh", "abc/def gh"},
        {"a run of blanks counts one", 3, "a    b", "a b"},
        {"a syllable counts two", 8, "가방 열쇠", "가방/열쇠"},
        {"the fourth line turns the page", 30, "a/b/c/d", "a/b/c~d"},
        {"empty lines use up the page", 30, "a//b/c", "a//b~c"},
        {"a page break after a full page", 30, "a/b/c/~d", "a/b/c~~d"},
        {"no empty page at the end", 30, "a~", "a"},
        {"marks that only end a word", 30, "a&b*c>d@e%f", "a b c d e f"},

        {"tags take turns", 30, "a [R]b c[P] d [p]e[x] f", "a b:R c:R d e:P f"},
        {"a tag of two letters", 30, "[BA]a[T] [Ba]b[T]", "a:BA b"},
        {"an unknown tag keeps the colour", 30, "a(b [Q]c [Q]d", "a(b:R c:R d"},
        {"a tag's letters take room", 4, "ab[R]cd", "ab/cd:R"},
        {"a speaker", 30, "{철수}안녕", "[철수]:B/안녕"},
        {"a speaker ends a colour", 30, "[R]a {b}c", "a:R [b]:B/c"},
        {"an aside", 30, "a b(c d e) f", "a b(c:R d:R e):R f"},
        {"a bracket that begins a word opens no aside", 30, "[P](a) b", "(a):P b"},
        {"a marked part is shown", 30, "a <b c> d", "a b c d"},

        {"a long word", 4, "a bcdefghij k", "a/bcde/fghi~j k"},
        {"a long word keeps its syllables whole", 4, "a가나다", "a가/나다"},
        {"a line narrower than a syllable", 1, "가나", "가/나"},
        {"an eleventh word", 30, "0 1 2 3 4 5 6 7 8 9 a b/c", "0 1 2 3 4 5 6 7 8 9/a b/c"},
        {"a speaker of two words", 30, "{김 신부}예", "[김:B 신부]:B/예"},
        {"brackets that are never closed", 30, "a [b {c d", "a b c d"},
    };
    // The reason is printed on failure, since the loop would not otherwise tell which case broke.
    for (const auto& [why, bytesPerLine, text, expected] : kCases) {
        EXPECT_EQ(sketch(layOutText(toCp949(text), kLinesPerPage, bytesPerLine)), expected) << why;
    }
}

TEST(TextLayout, TheLastMarkedPartIsRememberedWithItsMarkup) {
    const auto markedPart = [](std::string_view text) {
        return layOutText(text, kLinesPerPage, 30).markedPart;
    };
    // A closing mark alone leaves nothing remembered, which is different from an empty part.
    EXPECT_EQ(markedPart("a > b"), std::nullopt);
    EXPECT_EQ(markedPart("a <b/[R]c> d"), "b/[R]c");
    EXPECT_EQ(markedPart("<a> <b> c"), "b");
    // A part that is never closed runs to the end of the text.
    EXPECT_EQ(markedPart("a <b c"), "b c");
}

TEST(TextLayout, NoJumbleOfMarksLosesOrSplitsACharacter) {
    const std::string syllable = toCp949("가");
    // Syllables, letters and blanks are listed twice to make them likelier than a single mark.
    // There is no "]", so a tag can never be completed and swallow a letter that the comparison
    // below expects.
    const std::string pieces[] = {syllable, syllable, "a", "a", " ", " ", "/", "~",
                                  "%",      "<",      ">", "(", ")", "[", "{", "{a}"};
    const auto letters = [](std::string text) {
        // Both bytes of this syllable have the high bit set, so it is kept whole while marks and
        // blanks fall away.
        std::erase_if(text, [](char byte) { return byte != 'a' && (byte & 0x80) == 0; });
        return text;
    };

    // Left at its default seed, so each run tries the same texts and a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 40; ++i) text += pieces[random() % std::size(pieces)];

        std::string shown;
        // The widths run from 0 to 35 bytes and so include lines too narrow for a single syllable.
        for (const Page& page : layOutText(text, kLinesPerPage, round % 36).pages) {
            for (const Word& word : page) {
                ASSERT_LT(word.line, kLinesPerPage) << toUtf8(text);
                // Half a syllable would not survive the way to UTF-8 and back, so a word cut in
                // the middle shows up here.
                ASSERT_EQ(toCp949(toUtf8(word.text)), word.text) << toUtf8(text);
                shown += word.text;
            }
        }
        ASSERT_EQ(letters(shown), letters(text)) << toUtf8(text);
    }
}

}  // namespace
}  // namespace tolven
