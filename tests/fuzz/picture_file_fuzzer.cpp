// Any bytes as a picture file, whose records are then drawn in every way that the game has.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ranges>

#include "core/managers.h"
#include "core/shell.h"
#include "fuzz/fuzzer.h"
#include "media/display_device.h"
#include "media/display_object.h"
#include "media/little_endian.h"
#include "support/memory_file.h"
#include "support/stand_ins.h"
#include "support/test_platform.h"

namespace tolven {
namespace {

constexpr int kMostRecords = 3;
constexpr int kFramesDrawn = 5;

/// The input begins with what a scenario would say about the pictures.
struct Staging {
    static constexpr std::size_t kBytes = 16;

    explicit Staging(std::string_view bytes)
        : position{int32At(bytes, 0), int32At(bytes, 4)},
          steps(int32At(bytes, 8)),
          direction(bytes[12]),
          level(bytes[13] & 31),
          switches(bytes[14]),
          padded(bytes[15] == 'P') {}

    bool on(int bit) const { return (switches >> bit & 1) != 0; }

    Point position;
    int steps;
    int direction;
    int level;
    int switches;
    /// Pixels are put in before the directory, so that a short input can hold a whole view.
    bool padded;
};

std::string withPadding(std::string_view file) {
    constexpr std::size_t kPadding = 300'000;
    constexpr std::size_t kDirectoryRoom = 32;
    return std::string(file).insert(file.size() - std::min(file.size(), kDirectoryRoom), kPadding,
                                    1);
}

/// Opens up the two ways of drawing that only the cursors and the portrait use.
struct AnyObject : DisplayObject {
    using DisplayObject::drawAsLightMask;
    using DisplayObject::drawOpaqueFrameAt;
};

void draw(const Picture& picture, const Staging& staging) {
    AnyObject object;
    displayDevice->setBrightness(staging.on(0) ? kNormalBrightness + staging.level
                                               : kNormalBrightness);
    object.createSurface(picture);
    object.setPosition(staging.position);
    object.setColourKeyed(staging.on(1));
    object.setLoop(staging.on(2));
    object.setReverse(staging.on(3));
    object.setNotifyAtEnd(staging.on(4));
    object.setTicksPerFrame(staging.steps);
    object.setSlideDirection(static_cast<SlideDirection>(staging.direction));
    if (staging.on(5)) object.startSlide(staging.steps);

    for (int frame = 0; frame < kFramesDrawn; ++frame) {
        object.update();
        object.drawToRoomSnapshot();
    }
    object.drawTranslucent(staging.level);
    object.drawToComposition();
    object.drawFrameAt(staging.steps);
    object.drawOpaqueFrameAt(staging.direction);
    object.drawAsLightMask();
    object.drawWithRipple(staging.on(6));
    object.drawWithRipple(false);

    Surface surface;
    surface.loadIndexedImage(picture.frame(picture.frameCount - 1));
    surface.drawMosaic(staging.position, displayDevice->backBuffer(), 1 + staging.level % 7);
    surface.stretchTo({0, 0, 7, 5}, displayDevice->backBuffer());
}

void drawRecords(InputFile& file, int offset, const Staging& staging) {
    if (const auto image = readImageRecord(file, offset)) draw(*image, staging);
    if (const auto animation = readAnimationRecord(file, offset)) draw(*animation, staging);
    if (const auto background = readBackgroundRecord(file, offset)) {
        MemoryFile thumbnail(makeSaveThumbnail(*background));
        require(readImageRecord(thumbnail, 0).has_value(), "a slot's picture reads back");
    }
}

/// One for all inputs: nothing that is drawn on it is ever read.
struct Stage {
    Stage() { require(openWindowAndMedia(), "the display starts"); }

    TestPlatform machine;
    Managers managers{machine};
};

}  // namespace

std::vector<std::string> seedInputs() {
    const auto staging = [](char switches, char padding) {
        return int32Bytes(0) + int32Bytes(0) + int32Bytes(3) + std::string{1, 9, switches, padding};
    };
    const std::string still = PictureWriter().addImage("a", standInImage("a", {9, 7})).bytes();
    const std::string strip =
        PictureWriter().addAnimation("b", standInFrames("b", {5, 4}, 2)).bytes();
    const std::string wide = int32Bytes(700) + int32Bytes(385) + still.substr(8);
    const std::string view = int32Bytes(640) + int32Bytes(385) + still.substr(8);
    return {staging(3, 0) + still, staging(4, 0) + strip, staging(24, 0) + strip,
            staging(32, 'P') + wide, staging(64, 'P') + view};
}

void fuzz(std::string_view input) {
    static const Stage kStage;
    if (input.size() < Staging::kBytes) return;
    const Staging staging(input);
    input.remove_prefix(Staging::kBytes);

    MemoryFile file(staging.padded ? withPadding(input) : std::string(input));
    // A slot's picture has no directory; its record begins the file.
    const DataDirectory directory = readDirectoryTrailer(file).value_or(DataDirectory{{"", 0}});
    for (const auto& [name, offset] : directory | std::views::take(kMostRecords)) {
        drawRecords(file, offset, staging);
    }
}

}  // namespace tolven
