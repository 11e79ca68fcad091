// Each file of the sample in turn is taken away, emptied and cut short, and the game is played to
// where it reads that file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/shell.h"
#include "platform/code_page.h"
#include "play/sample_house.h"
#include "play/saved_steps.h"
#include "play/sober_player.h"

namespace tolven {
namespace {

constexpr int kShares = 4;

enum class Damage { TakenAway, Emptied, CutShort };

constexpr std::pair<Damage, const char*> kDamages[] = {
    {Damage::TakenAway, " taken away"},
    {Damage::Emptied, " emptied"},
    {Damage::CutShort, " cut short"},
};

/// A fresh machine with the sample on it, and those who play there.
struct Desk {
    TestPlatform machine{SampleHouse::get().folder()};
    Player player{machine};
    Visitor visitor{player, machine};
};

/// A short stretch of play.
struct Outing {
    Step from;
    std::function<void(Desk&)> play;
};

void runOutOfTime(Desk& desk) {
    desk.machine.clock().advance(120'001);
    desk.player.passes(2);
}

/// To the files that the shortest way through the house does not need.
const Outing kDetours[] = {
    {Step::Entrance,
     [](Desk& desk) {
         desk.visitor.walk({"clock", "back", "frontDoor"}, "h20");
         desk.player.pointAt(place::kNowhere);
         desk.player.pointAt(SampleHouse::get().middleOf("h20", "mirror"));
         desk.player.wait(1600);
         desk.visitor.touch("mirror");
         // A button of the bag has a sound of its own for a click that comes sliding onto it.
         desk.player.openBag();
         desk.machine.mouse().press();
         desk.player.passes();
         desk.machine.mouse().release();
         desk.player.pointAt(place::kView);
     }},
    {Step::Doll,
     [](Desk& desk) {
         desk.visitor.walk({"stairs", "window", "chapelDoor", "glass"}, "pray1");
     }},
    {Step::WineRack,
     [](Desk& desk) {
         desk.visitor.walk({"rack", "rack"}, "C055");
         desk.visitor.scenes().carry(place::shelfBottle(Hue::Red), place::rackPlace(1));
         desk.player.click();
     }},
    {Step::Dial, runOutOfTime},
    {Step::Keypad,
     [](Desk& desk) {
         desk.visitor.walk({"passage", "keypad"}, "Exr0012");
         desk.player.click(place::kKeypadEnter);
     }},
    {Step::Axe,
     [](Desk& desk) {
         desk.visitor.touch("ahead");
         desk.visitor.scenes().lose(PuzzleKind::AxeDodge);
     }},
    {Step::Duel,
     [](Desk& desk) {
         desk.visitor.touch("gunman");
         desk.visitor.scenes().lose(PuzzleKind::Shootout);
     }},
    {Step::Altar, runOutOfTime},
};

/// A movie that is on both discs counts as one file, since the game takes either.
std::string fileName(const std::string& path) {
    return SharedFolder::keyOf(path.substr(path.rfind('/') + 1));
}

void goOn(const Outing& outing, Desk& desk) {
    SavedSteps::get().resume(outing.from, desk.player, desk.machine);
    outing.play(desk);
}

/// For each file, the first outing on which the game reads it.
std::map<std::string, Outing> rehearse() {
    const SavedSteps& steps = SavedSteps::get();
    std::map<std::string, Outing> outings;
    const auto tryOut = [&](const Outing& outing) {
        Desk desk;
        desk.player.launch();
        goOn(outing, desk);
        for (const std::string& path : desk.machine.files().opened) {
            outings.try_emplace(fileName(path), outing);
        }
    };

    const auto stay = [](Desk&) {};
    for (int step = 0; step < kStepCount; ++step) tryOut({static_cast<Step>(step), stay});
    for (const Outing& detour : kDetours) tryOut(detour);
    for (int number = 0; number < kStepCount; ++number) {
        const auto step = static_cast<Step>(number);
        const Outing outing{step, [step](Desk& desk) { desk.visitor.play(step); }};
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
    Desk desk;
    TestFiles& files = desk.machine.files();
    const std::string& bytes = SampleHouse::get().file(copies.front());
    for (const std::string& path : copies) {
        if (damage == Damage::TakenAway) files.erase(path);
        else files.put(path, bytes.substr(0, damage == Damage::CutShort ? bytes.size() / 2 : 0));
    }
    // Only the disc prompt asks this often. The player brings it a better disc.
    constexpr int kManyRequests = 100;
    desk.machine.mouse().onRead = [&] {
        if (files.missing.size() < kManyRequests) return;
        files.put(copies.front(), bytes);
        files.missing.clear();
    };

    if (desk.player.launch()) {
        desk.player.passes(kManyRequests);
        try {
            goOn(outing, desk);
        } catch (const std::exception&) {
            // The story may be broken; the game must not be.
        }
        EXPECT_NO_THROW(SoberPlayer(desk.player, desk.machine).recoverAndVisitMenu());
    } else {
        desk.player.closeProgram();
        desk.machine.restart();
        EXPECT_EQ(runProgram(desk.machine), EXIT_FAILURE);
    }
    if (canBeNoticed(copies.front(), damage)) {
        EXPECT_THAT(complaintsOf(desk.machine),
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
        for (const auto& [damage, how] : kDamages) {
            SCOPED_TRACE(name + how);
            playDamaged(copies, damage, outings.at(name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedSample, testing::Range(0, kShares));

}  // namespace
}  // namespace tolven
