// The program itself, on a real X server and with a real mouse.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "media/input_devices.h"
#include "play/sample_house.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "support/desktop/virtual_screen.h"
#include "support/desktop/wait_until.h"
#include "support/player.h"

namespace tolven {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRunningMark = "tolven/run";
constexpr Bounds kWholeScreen{0, 0, kScreenSize.width, kScreenSize.height};
constexpr Bounds kRoomView{0, 0, kRoomViewSize.width, 375};
constexpr Bounds kFirstThumbnail{381, 140, 509, 217};
/// No cursor's animation is longer.
constexpr int kCursorFrames = 34;

/// Enough to hold the cursor whose tip is there.
constexpr Bounds around(Point tip) {
    const Point corner = tip - kCursorHotSpot;
    return {corner.x, corner.y, corner.x + 32, corner.y + 32};
}

/// The sample's files as links in folders of the test's own, where the game may save.
void linkSampleInto(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(SampleHouse::path())) {
        // The iterator comes to a folder before what is in it, so each link finds its parent
        // already made. Data/mouse.dat in the sample becomes Data/mouse.dat under the new folder.
        const fs::path link = folder / entry.path().lexically_relative(SampleHouse::path());
        if (entry.is_directory()) fs::create_directory(link);
        else fs::create_symlink(entry.path(), link);
    }
}

class RealProgram : public testing::Test {
protected:
    ChildProcess start() const {
        // The runtime folder of its own keeps the mark apart from that of any other game on the
        // machine. The game folder becomes the working folder, so a test that wants the sample
        // must link it in before this.
        Environment environment = desktop.environment();
        environment["XDG_RUNTIME_DIR"] = runtimeFolder.path();
        return ChildProcess({TOLVEN_PROGRAM}, environment, gameFolder.path());
    }

    bool hasRunningMark() const { return fs::exists(runtimeFolder / kRunningMark); }

    VirtualScreen desktop;
    TemporaryFolder gameFolder;
    TemporaryFolder runtimeFolder;
};

TEST_F(RealProgram, EndsWellWhenTerminatedDuringAMovie) {
    linkSampleInto(gameFolder.path());
    ChildProcess program = start();
    // Something other than zero on the screen means that the program has drawn. A signal sent
    // sooner could reach it before it is ready to handle one.
    ASSERT_TRUE(waitUntil([&] { return std::ranges::max(desktop.capture().pixels) != 0; }));
    program.signal(SIGTERM);

    EXPECT_EQ(program.wait(), 0) << program.errors();
    EXPECT_FALSE(hasRunningMark());
}

TEST_F(RealProgram, SaysThatItHasNoDisplay) {
    linkSampleInto(gameFolder.path());
    Environment environment = desktop.environment();
    // SDL_VIDEODRIVER goes too, because SDL would otherwise take the driver named there, which
    // need not be one that wants a display.
    environment["DISPLAY"] = environment["SDL_VIDEODRIVER"] = std::nullopt;
    ChildProcess program({TOLVEN_PROGRAM}, environment, gameFolder.path());

    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.errors(), HasSubstr("tolven: cannot open the window: no display"));
}

TEST_F(RealProgram, SaysWhichFileAnEmptyFolderLacks) {
    ChildProcess program = start();
    desktop.dismissMessageBox();

    EXPECT_EQ(program.wait(), 1) << "the program did not end after its message box";
    EXPECT_THAT(program.errors(), HasSubstr("tolven: File error: Data"));
    EXPECT_FALSE(hasRunningMark());
}

/// A twin of the game runs on the machine in memory and makes every move first. The player goes on
/// only when the real screen shows what the twin's does, however long that takes.
class RealPlay : public RealProgram {
protected:
    // Searches the block where the twin is now, so ask for a spot after the twin has arrived
    // there.
    Point spot(std::string_view name) const {
        return SampleHouse::get().middleOf(twin.block(), name);
    }

    void pointAt(Point tip) {
        // inputDevices belongs to the twin, and its position is the cursor's corner, not its tip.
        // The real mouse moves by the difference: from a corner at (100, 100) to one at (150, 80)
        // is (50, -20). This must come before twin.pointAt(), which changes that position.
        desktop.moveMouse(tip - kCursorHotSpot - inputDevices->mousePosition());
        twin.pointAt(tip);
    }

    void click(Point tip) {
        pointAt(tip);
        // Without this wait the real program could take the click while its pointer is still at
        // the old place.
        await(around(tip), "the cursor");
        twin.click();
        desktop.clickLeft();
    }

    void rightClick() {
        twin.rightClick();
        desktop.clickRight();
    }

    /// Clicks where it can do no harm until the cursor is back, which a dialogue hides.
    void readDialogue() {
        pointAt(place::kNowhere);
        twin.readDialogue();
        const auto isOver = [&] {
            // The twin has finished its dialogue already and shows its cursor, so each try may
            // click the real one once more without the two having to count alike.
            desktop.clickLeft();
            return shows(around(place::kNowhere));
        };
        if (!waitUntil(isOver)) throw std::runtime_error("the real dialogue never ended");
    }

    void await(const Bounds& area, const std::string& what) {
        if (!waitUntil([&] { return shows(area); })) {
            throw std::runtime_error("the real screen never showed " + what);
        }
    }

    TestPlatform machine{SampleHouse::get().folder()};
    Player twin{machine};

private:
    /// The two are not in step, so any of the twin's next frames will do.
    bool shows(const Bounds& area) {
        // One picture of the real screen is held against up to 34 successive frames of the twin.
        // Each try therefore moves the twin's time on as well.
        const Screenshot real = desktop.capture();
        for (int frame = 0; frame < kCursorFrames; ++frame) {
            twin.frames();
            if (isTwinsFrame(real, area)) return true;
        }
        return false;
    }

    bool isTwinsFrame(const Screenshot& real, const Bounds& area) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (real.at({x, y}) != machine.display().pixelAt({x, y})) return false;
            }
        }
        return true;
    }
};

TEST_F(RealPlay, FromTheTitleToASavedGameAndOut) {
    linkSampleInto(gameFolder.path());
    desktop.xdotool({"keydown", "Escape"});  // Held throughout, it skips every movie.
    ChildProcess program = start();
    ASSERT_TRUE(twin.launch());
    await(kWholeScreen, "the title");
    EXPECT_EQ(runtimeFolder.read(kRunningMark), "TolvenRun");

    click(place::kNewGame);
    readDialogue();
    click(spot("back"));
    // Only the twin is waited for. The next click() looks at the room behind the cursor, which
    // holds it until the real program has arrived too.
    twin.waitForRoom();

    click(spot("flashlight"));
    readDialogue();
    click(place::kTakeYes);
    await(kRoomView, "the entrance without its flashlight");

    click(place::kBag);
    twin.waitUntil([] { return game->inItemWindowMode(); }, "the bag to open");
    click(place::kSystemMenu);
    click(place::kSave);
    click(place::slot(1));
    await(kFirstThumbnail, "the saved game's picture");
    rightClick();
    click(place::kQuitToTitle);
    click(place::kExit);

    EXPECT_EQ(program.wait(), 0);
    EXPECT_THAT(program.errors(), Not(HasSubstr("tolven:")));
    EXPECT_FALSE(hasRunningMark());

    // The twin saved in its own slot 1, so the real program's save goes into slot 2. Loading that
    // shows that the twin can read what the real program wrote.
    machine.files().put("Data/savedata2.dat", gameFolder.read("Data/savedata1.dat"));
    machine.files().put("Data/savebmp2.spr", gameFolder.read("Data/savebmp1.spr"));
    ASSERT_TRUE(twin.launch());
    twin.loadFromTitle(2);
    EXPECT_EQ(twin.block(), "h20");
    EXPECT_TRUE(heroState->hasItem(world->itemIdByName("IFlash(on)")));
    // Both made a picture for slot 1 from the same moves, so the files must agree byte for byte.
    EXPECT_EQ(gameFolder.read("Data/savebmp1.spr"), machine.files().contents("Data/savebmp1.spr"));
}

}  // namespace
}  // namespace tolven
