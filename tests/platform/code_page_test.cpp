/*
 * Checks the conversion between UTF-8 and CP949 in both directions, the marks left for what cannot
 * be converted, and the measuring of characters in bytes.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace tolven {
namespace {

TEST(CodePage, ConvertsBothWaysAlsoBeyondTheOlderKoreanSet) {
    const std::string bytes = "a\xB0\xA1\xB9\xE6 \x8C\x63";
    EXPECT_EQ("a가방 똠"_cp949, bytes);
    EXPECT_EQ(toUtf8(bytes), "a가방 똠");
}

TEST(CodePage, WhatCannotBeConvertedIsMarkedAndTheRestKept) {
    EXPECT_EQ(toCp949("가😀a\xFF"), "\xB0\xA1?a?");
    EXPECT_EQ(toUtf8("\xFF\xB0\xA1\xB0 \xB0"), "\uFFFD가\uFFFD \uFFFD");
}

TEST(CodePage, ACharacterIsTwoBytesOnlyWithItsTrail) {
    // B0 opens a two-byte character, but a backslash is no valid trail, so B0 counts alone.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0}, {"ab", 1}, {"\xB0\xA1", 2}, {"\x8C\x63", 2}, {"\xB0", 1}, {"\xB0\\", 1}};
    for (const auto& [text, length] : cases) EXPECT_EQ(cp949CharacterLength(text), length) << text;
}

}  // namespace
}  // namespace tolven
