// The sample holds everything that the game or its own scenario asks for by name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "media/picture_file.h"
#include "platform/code_page.h"
#include "play/sample_house.h"
#include "puzzles/answers.h"
#include "scenario/line_files.h"
#include "scenario/record_text.h"
#include "support/memory_file.h"
#include "ui/text_layout.h"

namespace tolven {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using Names = std::vector<std::string>;

const SampleHouse& sample() {
    return SampleHouse::get();
}

// Splits at any run of white space, so the spaces that crossed() puts at its ends and between
// names make no empty names.
Names words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Each of the stems with each of the endings.
std::string crossed(const std::string& stems, const std::string& endings) {
    // The spaces at both ends let the result be joined to another list by a plain +. The stems cd1
    // and cd2 with the endings ok and cancel give " cd1ok cd1cancel cd2ok cd2cancel ".
    std::string all;
    for (const std::string& stem : words(stems)) {
        for (const std::string& ending : words(endings))
            all.append(" ").append(stem).append(ending);
    }
    return all + ' ';
}

/// Those of the pictures that the file lacks.
template <class Range>
Names lackedBy(const std::string& path, const Range& pictures) {
    // A missing file yields one entry even when no pictures are asked for, so a file listed with
    // an empty string is still checked for being there.
    if (!sample().folder().find(path)) return {"the whole file"};
    MemoryFile file(sample().folder().find(path));
    // A file whose directory cannot be read counts as one with no pictures, so every name asked
    // for is reported.
    const DataDirectory directory = readDirectoryTrailer(file).value_or(DataDirectory());
    Names lacked;
    std::ranges::copy_if(pictures, std::back_inserter(lacked), [&](const std::string& name) {
        return !directory.contains(toCp949(name));
    });
    return lacked;
}

bool exists(const std::string& path) {
    return sample().folder().find(path) != nullptr;
}

// Keeps the scenario's order and any repeats, and turns the text into UTF-8 to match this file's
// own names.
Names argumentsOf(const std::set<Opcode>& opcodes) {
    Names arguments;
    RecordReader reader(recordTextOf(sample().file("Data/tolven.tvd")).value());
    while (const auto record = reader.next()) {
        if (opcodes.contains(record->opcode)) arguments.push_back(toUtf8(record->text));
    }
    return arguments;
}

// The texts stay in code page 949, so that the layout's limits count its bytes. Callers turn them
// into UTF-8 for messages alone.
std::vector<NumberedText> dialogue() {
    return parseIndexFile(sample().file("Data/dialogData.dlg"), kLongestDialogueLine);
}

TEST(SampleContents, EveryPictureThatTheGameNames) {
    const std::string items = "IKey IFlash(on) IGum IChew ICandle(All) ICross IRuby IHolyCreature" +
                              crossed("IWine", "(Red) (Blue) (Yellow) (Violet)") +
                              crossed("Iblock", "1 2 3 4");
    const std::string wines = "BLUEWINE REDWINE YELLOWWINE VIOLETWINE";
    // These lists serve as they are and as stems or endings again: RedKey, then IRedKey for the
    // cursor and RedKey1 to RedKey4 for the puzzle.
    const std::string keys = crossed("Red Blue Yellow Green", "Key");
    const std::string candles = crossed("Red Blue Yellow White Green", "Candle");
    // Crossed twice, first with 00 and then with 1 to 9: cc becomes cc00 and then cc001 to cc009.
    // The 17 stems make 153 names.
    const std::string clips = "cc cl cr ccl cll crl ccr clr crr ll lc llc lcc rr rc rrc rcc";
    const std::pair<std::string, std::string> files[] = {
        {"Data/mouse.dat", "mouse"},
        {"Data/system.dat",
         "back mmback loading mmtitle tsystem tsavegame tloadgame titleloadgame toptions windo "
         "empty savegame loadgame option return quit min max gamma soundl movetype normal fast "
         "movemarble" +
             crossed("load new exit", "0 1") +
             crossed("u", "savegame loadgame option return quit min max") +
             crossed("gammabar0 soundbar0", "0 1 2 3 4")},
        {"Data/system1.spr", "cd1 cd2" + crossed("cd1 cd2", "ok cancel")},
        {"Data/document.dat", "Paper Book File Roll UPaper UBook UFile URoll"},
        {"Data/document.spr", "document paper1 paper2 ex10" + crossed("next pre", "(on) (off)") +
                                  crossed("Diary File Roll", "(back)") +
                                  crossed("day", "0 1 2 3 4") + crossed("r", "0 1 2 3 4 5") +
                                  crossed("ex0", "0 1 2 3 4 5 6 7 9")},
        {"Data/inter.dat", "inter flash flash(gray) doc ayesno zyes zno byesno yes no nextmark"},
        {"Data/inv.dat",
         "main use view drop comp sys la ra c10" + crossed("c0", "0 1 2 3 4 5 6 7 8 9")},
        {"Data/heani.dat", ""},
        {"Data/interani.dat", ""},
        {"Data/item.spr", items},
        {"Data/itemcursor.dat", items + crossed(wines, "0") + crossed("I", keys + candles)},
        {"Data/puzzle1.spr", "Cpuzzle OUTLINE1 OUTLINE2" + crossed(wines, "0 END")},
        {"Data/puzzle1.dat", wines},
        {"Data/puzzle2.spr", "Temperature" + crossed("t0", "0 1 2 3 4 5 6 7 8 9")},
        {"Data/puzzle3.spr",
         "Doll(back)" + crossed("F S T", "buttonon") + crossed("left center right", "eyeoff")},
        {"Data/puzzle4.spr", "Key(back)" + keys + crossed(keys, "1 2 3 4")},
        {"Data/puzzle5.spr", "Candle(back)" + candles + crossed(candles, "1 2 3 4 5")},
        {"Data/puzzle6.spr", "back star"},
        {"Data/action.dat", "action0"},
        {"Data/action.can", "ac al ar alc arc"},
        {"Data/action1.can", ""},
        {"disc2/Data/B3지하동굴통로.bac",
         "c l r" + crossed(crossed(clips, "00"), "1 2 3 4 5 6 7 8 9")},
    };
    for (const auto& [path, pictures] : files) {
        EXPECT_THAT(lackedBy(path, words(pictures)), IsEmpty()) << path;
    }
}

TEST(SampleContents, EverySoundAndMovie) {
    const Names ofTheGame = words(
        "bgmop Smainhall-2 start startmenu inter1 inter2 Eclick Eclick3 Efootstep Eenter2 "
        "Ebottlein Ebottleout Epuzzleok button buttonclick buttonok Enoallow draweropen3 "
        "blockpuzzle Esdoor candle EAxe Fireshot Ehurt");
    // Read from the scenario itself, so a sound added to a Bgm or Effect record there is looked
    // for without a change here.
    const Names ofTheStory =
        argumentsOf({Opcode::OkEffect, Opcode::NotEffect, Opcode::OkBgm, Opcode::NotBgm});
    for (const Names& sounds : {ofTheGame, ofTheStory}) {
        for (const std::string& sound : sounds)
            EXPECT_TRUE(exists("sounddata/" + sound + ".wav")) << sound;
    }

    for (const std::string& movie : words("GARVIC.avi logo.avi descent.avi"))
        EXPECT_TRUE(exists("movies/" + movie)) << movie;
    // This one must be on the first disc; for the names below either disc will do.
    EXPECT_TRUE(exists("disc1/movies/Rorazer"));
    for (const std::string& movie :
         words("opening Aura gameoveraxe Gameoversauna EndingFull EndingRoll barrierfalse "
               "Gameoversmoke vision " +
               std::string(kDialSuccessMovie))) {
        EXPECT_TRUE(exists("disc1/movies/" + movie) || exists("disc2/movies/" + movie)) << movie;
    }
}

TEST(SampleContents, EveryBlockAndLineThatTheGameNames) {
    for (const std::string& block :
         words("h19 C055 C012-1 boil001 boil009 boil022 Puzzlefront Puzzleright "
               "pray1 pray2 Pray09 Pray10 Exr0012 Exr0013")) {
        EXPECT_TRUE(sample().blocks().contains(block)) << block;
    }
    std::set<int> numbers;
    for (const NumberedText& line : dialogue()) numbers.insert(line.id);
    EXPECT_THAT(numbers, IsSupersetOf({995, 998, 1002, 1069, 1070, 1071, 1113, 1406}));
}

TEST(SampleContents, EveryBlockHasItsPicturesOnItsDisc) {
    for (const auto& [name, block] : sample().blocks()) {
        // 지하 means underground. A room with it in its name, such as B3지하동굴통로, has its files on the
        // second disc, the rest on the first.
        const bool underground = block.room.find("지하") != std::string::npos;
        const std::string stem = (underground ? "disc2/Data/" : "disc1/Data/") + block.room;
        EXPECT_THAT(lackedBy(stem + ".bac", Names{name}), IsEmpty());
        EXPECT_THAT(lackedBy(stem + ".spr", block.sprites), IsEmpty());
        EXPECT_THAT(lackedBy(stem + ".can", block.animations), IsEmpty());
    }
}

/// What is left when both have been cut to the other; edges are outside.
Size sharedBy(Bounds one, Bounds other) {
    // With edges outside, a span from 10 to 40 and one from 30 to 60 share 31 to 39, and 40 - 30 -
    // 1 is 9. Spans that only touch give -1 and those apart give less, so callers must test both
    // sizes for more than zero.
    return {std::min(one.right, other.right) - std::max(one.left, other.left) - 1,
            std::min(one.bottom, other.bottom) - std::max(one.top, other.top) - 1};
}

TEST(SampleContents, SpotsAreWithinReachAndApart) {
    constexpr Bounds kReach{10, 6, 620, 376};
    constexpr int kSmallest = 20;
    for (const auto& [name, block] : sample().blocks()) {
        for (const SampleHouse::Spot& spot : block.spots) {
            // A spot that sticks out counts with its part inside the reach. One from 0 to 31
            // across is cut to 10 to 31 and has 31 - 10 - 1, or 20, just enough.
            const Size reachable = sharedBy(spot.bounds, kReach);
            EXPECT_GE(std::min(reachable.width, reachable.height), kSmallest)
                << name << ": " << spot.name;
            for (const SampleHouse::Spot& other : block.spots) {
                const Size shared = sharedBy(spot.bounds, other.bounds);
                // Comparing the names takes each pair once and passes over a spot's comparison
                // with itself; spots of equal name are not held against each other. Both sizes
                // must be positive, as spots side by side share a height but no width.
                EXPECT_FALSE(spot.name < other.name && shared.width > 0 && shared.height > 0)
                    << name << ": " << spot.name << " overlaps " << other.name;
            }
        }
    }
}

TEST(SampleContents, TextsBreakOnlyWhereTheirWriterBrokeThem) {
    // Notes the last line's number for each page, with -1 for an empty page, whose back() must not
    // be asked for. A line wrapped by the limits raises a number or adds a page, so the shapes
    // differ from those of the unlimited layout.
    const auto shapeOf = [](const std::string& text, int linesPerPage, int bytesPerLine) {
        std::vector<int> lastLines;
        for (const Page& page : layOutText(text, linesPerPage, bytesPerLine).pages) {
            lastLines.push_back(page.empty() ? -1 : page.back().line);
        }
        return lastLines;
    };
    constexpr int kBoundless = 1000;
    for (const auto& [id, text] : dialogue()) {
        // 35 is in bytes: Hangul takes two in code page 949, so 17 such letters fit in a line.
        EXPECT_EQ(shapeOf(text, 3, 35), shapeOf(text, kBoundless, kBoundless)) << toUtf8(text);
    }
    // The bag's box cannot turn a page.
    for (const auto& [id, text] : parseExplanations(sample().file("Data/itemexp.dlg"))) {
        EXPECT_EQ(shapeOf(text, 3, 30), shapeOf(text, kBoundless, kBoundless)) << toUtf8(text);
        // The comparison alone would let through a text whose writer asked for a second page.
        EXPECT_EQ(shapeOf(text, 3, 30).size(), 1U) << toUtf8(text);
    }
}

}  // namespace
}  // namespace tolven
