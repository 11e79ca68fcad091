#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/korean_font.h"
#include "support/test_platform.h"

namespace tolven {

/// The tests' machine, whose clock and mouse can be steered, with the two parts of the desktop
/// that cost time in a frame or a jump: its letters and its files.
class BenchPlatform : public TestPlatform {
public:
    explicit BenchPlatform(const std::filesystem::path& gameFolder);

    TestDisplay& display() override { return display_; }
    TestFiles& files() override { return files_; }

private:
    class RealLetters : public TestDisplay {
    public:
        using TestDisplay::TestDisplay;

        DrawResult open() override;
        void drawText(PixelView target, Point corner, int height, Colour colour,
                      std::string_view text) override;

    private:
        KoreanFont font_;
    };

    /// Only reading goes to the disk.
    class RealFiles : public TestFiles {
    public:
        explicit RealFiles(const std::filesystem::path& gameFolder);

        std::vector<Drive> discDrives() override { return disk_.discDrives(); }
        std::unique_ptr<InputFile> open(const Drive& drive, std::string_view path) override;

    private:
        DesktopFileSystem disk_;
    };

    RealLetters display_{faults()};
    RealFiles files_;
};

}  // namespace tolven
