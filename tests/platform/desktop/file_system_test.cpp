/*
 * Tests how names with backslashes, any case and CP949 bytes find files on a real disk, and how
 * saves, discs and the running mark are kept there. Tests write a small tree into a temporary
 * folder and then ask files_, whose game folder and mount table both lie inside it. One test makes
 * the whole platform instead, with its folders named by the environment.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/code_page.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/disk_file.h"
#include "support/desktop/child_process.h"
#include "support/desktop/temporary_folder.h"
#include "support/writers/game_folder.h"

namespace tolven {
namespace {

using testing::ElementsAre;

class DesktopFileSystemTest : public testing::Test {
protected:
    void put(const GameFolder& content) { writeFolder(content, folder_.path()); }

    std::optional<std::string> read(std::string_view path) {
        return files_.readWhole(Drive::gameFolder(), path);
    }

    bool write(std::string_view path, std::string_view bytes) {
        const auto file = files_.create(path);
        // True only if the file could be created and every later step succeeded as well.
        return file && file->write(bytes) && file->flush();
    }

    static std::vector<std::string> discLabels(FileSystem& files) {
        std::vector<std::string> labels;
        for (const Drive& drive : files.discDrives()) {
            // A drive without a label stays in the list as "none", so an unexpected drive is
            // noticed.
            labels.push_back(files.readWhole(drive, "label").value_or("none"));
        }
        return labels;
    }

    TemporaryFolder folder_;
    // Built from the path of folder_, which must therefore stay declared before it.
    DesktopFileSystem files_{{.gameFolder = folder_ / "game", .mountTable = folder_ / "mounts"}};
};

TEST_F(DesktopFileSystemTest, FindsANameWhateverItsCaseAndEncoding) {
    // The disk holds one name in UTF-8, one in raw CP949 bytes, and two that differ only in case.
    put({{"game/DATA/Mouse.DAT", "plain"},
         {"game/DATA/E가방.WAV", "utf-8"},
         {"game/DATA/" + "E똠.WAV"_cp949, "raw"},
         {"game/DATA/twin", "lower"},
         {"game/DATA/TWIN", "upper"}});

    EXPECT_EQ(read("Data\\mouse.dat"), "plain");
    EXPECT_EQ(read("Data\\e가방.wav"_cp949), "utf-8");
    EXPECT_EQ(read("Data\\e똠.wav"_cp949), "raw");
    // The stored syllable ends in 0x63, which alone would be a small c, and 0x43 would be its
    // capital. Folding case byte by byte would wrongly match the two.
    EXPECT_EQ(read("Data\\e\x8C\x43.wav"), std::nullopt) << "a syllable's second byte has no case";
    // With both spellings on the disk, the exact one wins.
    EXPECT_EQ(read("Data\\twin"), "lower");
    EXPECT_EQ(read("Data\\TWIN"), "upper");
}

TEST_F(DesktopFileSystemTest, ReadsOnlyInsidePlainFilesOfItsDrive) {
    put({{"secret", "x"}, {"game/Data/five", "12345"}});
    ::mkfifo((folder_ / "game/pipe").c_str(), S_IRWXU);
    // A way out through the parent, an absolute path, a folder, a pipe and a name too long for the
    // disk. A plain open of the pipe would block until something opened its other end.
    for (const std::string& path :
         {std::string("..\\secret"), (folder_ / "secret").string(), std::string("Data"),
          std::string("pipe"), std::string(5000, 'n')}) {
        EXPECT_EQ(read(path), std::nullopt) << path;
        EXPECT_FALSE(write(path, "y")) << path;
    }

    const auto five = files_.open(Drive::gameFolder(), "Data\\five");
    EXPECT_EQ(five->readRange(3, 2), "45");
    char tooMuch[3];
    // Three bytes from offset 3 would end at 6, past the file's 5, and a short read counts as a
    // failure.
    EXPECT_FALSE(five->read(3, tooMuch));
}

TEST_F(DesktopFileSystemTest, ASaveTakesThePlaceOfTheFileThatIsThere) {
    // The leftover is longer than what gets written over it, so its tail would show if the file
    // were not emptied first.
    put({{"game/data/SAVEDATA1.DAT", "old"}, {"game/data/Left.tmp", "longer than the new"}});
    EXPECT_TRUE(files_.isWritable("Data\\savedata1.dat"));
    EXPECT_TRUE(files_.isWritable("Data\\savedata2.dat"));
    EXPECT_FALSE(files_.isWritable("Nowhere\\savedata1.dat"));

    EXPECT_TRUE(write("Data\\left.tmp", "new"));
    EXPECT_TRUE(files_.replace("Data\\left.tmp", "Data\\savedata1.dat"));
    // The first replace moved the source away, so there is nothing left to move.
    EXPECT_FALSE(files_.replace("Data\\left.tmp", "Data\\savedata1.dat"));
    EXPECT_TRUE(write("Data\\가방"_cp949, "korean") && write("Data\\spare", ""));
    files_.remove("DATA\\SPARE");

    // The save keeps the spelling it had on the disk, and the new Korean name is stored in UTF-8.
    EXPECT_EQ(readFolder(folder_ / "game"),
              (GameFolder{{"data/SAVEDATA1.DAT", "new"}, {"data/가방", "korean"}}));
}

TEST_F(DesktopFileSystemTest, ASaveThatIsInPlaceCountsThoughItsFolderCannotBeWrittenOut) {
    put({{"game/save", "old"}, {"game/save.tmp", "new"}});
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    // With a limit of 0 no file or folder can be opened, while a rename needs no descriptor. The
    // hard limit stays as it is, so the usual one can be set again before anything else is read.
    const rlimit nothingOpens{.rlim_cur = 0, .rlim_max = usual.rlim_max};

    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &nothingOpens), 0);
    const bool renamed = renameDurably(folder_ / "game/save.tmp", folder_ / "game/save");
    ::setrlimit(RLIMIT_NOFILE, &usual);

    EXPECT_TRUE(renamed);
    EXPECT_EQ(read("save"), "new");
}

TEST_F(DesktopFileSystemTest, TheDrivesAreTheDiscFoldersAndThenTheMountedDiscs) {
    const std::string root = folder_.path();
    // The table has the form of /proc/mounts, where \040 stands for a space. The ext4 line is no
    // disc and must not be listed.
    put({{"game/Disc2/label", "two"},
         {"my cd/label", "cd"},
         {"dvd/label", "dvd"},
         {"mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sr0 " + root + "/my\\040cd iso9660 ro 0 0\n" +
                        "/dev/sr1 " + root + "/dvd udf ro 0 0\n"}});
    EXPECT_THAT(discLabels(files_), ElementsAre("two", "cd", "dvd"));

    // Added after the first listing, so the drives must be looked up anew. It comes before Disc2
    // though its case differs.
    put({{"game/disc1/LABEL", "one"}});
    EXPECT_THAT(discLabels(files_), ElementsAre("one", "two", "cd", "dvd"));
}

TEST_F(DesktopFileSystemTest, TheEnvironmentNamesTheDrivesAndTheRunningMarksPlace) {
    const std::string root = folder_.path();
    put({{"a/label", "a"}, {"b/label", "b"}});
    // The list is split at colons. The empty entry and the absent folder drop out, and the order
    // given is kept.
    applyEnvironment({{"TOLVEN_DISCS", root + "/b::" + root + "/absent:" + root + "/a"},
                      {"XDG_RUNTIME_DIR", root}});
    const auto desktop = makeDesktopPlatform();
    EXPECT_THAT(discLabels(desktop->files()), ElementsAre("b", "a"));

    desktop->setRunningMark("TolvenRun");
    EXPECT_EQ(folder_.read("tolven/run"), "TolvenRun");
    desktop->removeRunningMark();
    EXPECT_FALSE(exists(folder_ / "tolven/run"));
}

}  // namespace
}  // namespace tolven
