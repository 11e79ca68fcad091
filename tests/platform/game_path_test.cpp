/*
 * Splitting a game path gives its names, or nullopt when the path is empty, climbs above its
 * start, begins or ends with a separator, or holds a NUL.
 */
#include <gmock/gmock.h>

#include "platform/file_system.h"

namespace tolven {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::Optional;

TEST(GamePath, SplitsIntoItsNames) {
    // Two dots inside a longer name do not climb.
    EXPECT_THAT(splitGamePath("Data\\H..bac"), Optional(ElementsAre("Data", "H..bac")));
    EXPECT_THAT(splitGamePath("movies\\end/roll"), Optional(ElementsAre("movies", "end", "roll")));
}

TEST(GamePath, NeverLeavesItsDrive) {
    for (const std::string_view path : {""sv, ".."sv, "movies\\..\\..\\x"sv, "movies\\../../x"sv,
                                        "\\etc"sv, "/etc"sv, "movies\\"sv, "..\0x\\y"sv}) {
        EXPECT_EQ(splitGamePath(path), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace tolven
