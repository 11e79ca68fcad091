// Each file of the sample in turn is taken away, emptied and cut short, and the game is played to
// where it reads that file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/shell.h"
#include "platform/code_page.h"
#include "play/sample_house.h"
#include "play/saved_steps.h"
#include "play/sober_player.h"

namespace tolven {
namespace {

constexpr int kShares = 4;

enum class Damage { TakenAway, Emptied, CutShort };

struct Table {
    TestPlatform machine{SampleHouse::get().folder()};
    Player player{machine};
    Visitor visitor{player, machine};
};

/// A short stretch of play.
struct Outing {
    Step from;
    std::function<void(Table&)> play;
};

void runOutOfTime(Table& table) {
    table.machine.clock().advance(120'001);
    table.player.passes(2);
}

/// To the files that the shortest way through the house does not need.
const Outing kDetours[] = {
    {Step::Entrance,
     [](Table& table) {
         table.visitor.walk({"clock", "back", "frontDoor"}, "h20");
         table.player.pointAt(place::kNowhere);
         table.player.pointAt(SampleHouse::get().middleOf("h20", "mirror"));
         table.player.wait(1600);
         table.visitor.touch("mirror");
         table.player.openBag();
         table.player.pointAt(place::kUse);
         table.machine.mouse().press();
         table.player.passes();
         table.machine.mouse().release();
         table.player.pointAt(
             place::kView);  // A button that is reached with the click has its own sound.
     }},
    {Step::Doll,
     [](Table& table) {
         table.visitor.walk({"stairs", "window", "chapelDoor", "glass"}, "pray1");
     }},
    {Step::WineRack,
     [](Table& table) {
         table.visitor.walk({"rack", "rack"}, "C055");
         table.visitor.scenes().carry(place::shelfBottle(Hue::Red), place::rackPlace(1));
         table.player.click();
     }},
    {Step::Dial, runOutOfTime},
    {Step::Keypad,
     [](Table& table) {
         table.visitor.walk({"passage", "keypad"}, "Exr0012");
         table.player.click(place::kKeypadEnter);
     }},
    {Step::Axe,
     [](Table& table) {
         table.visitor.touch("ahead");
         table.visitor.scenes().lose(PuzzleKind::AxeDodge);
     }},
    {Step::Duel,
     [](Table& table) {
         table.visitor.touch("gunman");
         table.visitor.scenes().lose(PuzzleKind::Shootout);
     }},
    {Step::Altar, runOutOfTime},
};

/// A movie that is on both discs counts as one file, since the game takes either.
std::string fileName(const std::string& path) {
    return SharedFolder::keyOf(path.substr(path.rfind('/') + 1));
}

void goOn(const Outing& outing, Table& table) {
    SavedSteps::get().resume(outing.from, table.player, table.machine);
    outing.play(table);
}

/// For each file, the first outing on which the game reads it.
std::map<std::string, Outing> rehearse() {
    const SavedSteps& steps = SavedSteps::get();
    std::map<std::string, Outing> outings;
    const auto tryOut = [&](const Outing& outing) {
        Table table;
        table.player.launch();
        goOn(outing, table);
        for (const std::string& path : table.machine.files().opened) {
            outings.try_emplace(fileName(path), outing);
        }
    };

    const auto stay = [](Table&) {};
    for (int step = 0; step < kStepCount; ++step) tryOut({static_cast<Step>(step), stay});
    for (const Outing& detour : kDetours) tryOut(detour);
    for (int number = 0; number < kStepCount; ++number) {
        const auto step = static_cast<Step>(number);
        const Outing outing{step, [step](Table& table) { table.visitor.play(step); }};
        for (const std::string& path : steps.filesReadIn(step)) {
            outings.try_emplace(fileName(path), outing);
        }
    }
    return outings;
}

bool canBeNoticed(const std::string& path, Damage damage) {
    constexpr std::size_t kWithoutPictures = 4;
    const std::string name = fileName(path);
    const std::set<std::string> lineFiles = {"data.dat",   "rbindex.dat", "herotrace.dat",
                                             "tolven.itm", "tolven.evt",  "dialogdata.dlg",
                                             "itemexp.dlg"};
    switch (damage) {
    case Damage::TakenAway: return SampleHouse::get().file(path).size() > kWithoutPictures;
    case Damage::Emptied: return name != "rorazer";  // It only marks the first disc.
    case Damage::CutShort:
        // Lines are not counted, and a movie plays as far as it goes.
        return !lineFiles.contains(name) && path.find("movies/") == std::string::npos;
    }
    return true;
}

/// All that went to standard error, in lower case.
std::string complaintsOf(TestPlatform& machine) {
    std::string all;
    for (const std::string& line : machine.logLines) all += line + '\n';
    for (const MessageBox& box : machine.window().messageBoxes) all += box.detail + '\n';
    return SharedFolder::keyOf(toUtf8(all));
}

void playDamaged(const std::vector<std::string>& copies, Damage damage, const Outing& outing) {
    Table table;
    TestFiles& files = table.machine.files();
    const std::string& bytes = SampleHouse::get().file(copies.front());
    for (const std::string& path : copies) {
        if (damage == Damage::TakenAway) files.erase(path);
        else files.put(path, bytes.substr(0, damage == Damage::CutShort ? bytes.size() / 2 : 0));
    }
    // Only the disc prompt asks this often. The player brings it a better disc.
    constexpr int kManyRequests = 100;
    table.machine.mouse().onRead = [&] {
        if (files.missing.size() < kManyRequests) return;
        files.put(copies.front(), bytes);
        files.missing.clear();
    };

    if (table.player.launch()) {
        table.player.passes(kManyRequests);
        try {
            goOn(outing, table);
        } catch (const std::exception& detour) {
            // The story may be broken, but the game must not be.
            testing::Test::RecordProperty(copies.front(), detour.what());
        }
        EXPECT_NO_THROW(SoberPlayer(table.player, table.machine).recoverAndVisitMenu());
    } else {
        table.player.closeProgram();
        table.machine.restart();
        EXPECT_EQ(runProgram(table.machine), EXIT_FAILURE);
    }
    if (canBeNoticed(copies.front(), damage)) {
        EXPECT_THAT(complaintsOf(table.machine),
                    testing::HasSubstr('\\' + fileName(copies.front())));
    }
}

class DamagedSample : public testing::TestWithParam<int> {};

TEST_P(DamagedSample, IsReportedAndTheGameGoesOnOrEnds) {
    std::map<std::string, std::vector<std::string>> copiesByName;
    for (const std::string& path : SampleHouse::get().folder().paths()) {
        copiesByName[fileName(path)].push_back(path);
    }
    const std::map<std::string, Outing> outings = rehearse();

    int number = 0;
    for (const auto& [name, copies] : copiesByName) {
        if (number++ % kShares != GetParam()) continue;
        if (!outings.contains(name)) {
            ADD_FAILURE() << "no outing reads " << name;
            continue;
        }
        for (const Damage damage : {Damage::TakenAway, Damage::Emptied, Damage::CutShort}) {
            SCOPED_TRACE(name + ", damage " + std::to_string(static_cast<int>(damage)));
            playDamaged(copies, damage, outings.at(name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedSample, testing::Range(0, kShares));

}  // namespace
}  // namespace tolven
