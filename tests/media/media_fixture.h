/*
 * Gives media tests their pictures and a machine to show them on. The free helpers build pixel
 * buffers and flatten views for comparison. The two fixtures differ in one step: the derived one
 * opens the window and the devices in SetUp(), which runs after the constructors of test classes,
 * so those can still prepare files.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/managers.h"
#include "core/shell.h"
#include "media/blit.h"
#include "media/display_device.h"
#include "media/picture_file.h"
#include "media/pixel_buffer.h"
#include "support/memory_file.h"
#include "support/test_platform.h"
#include "writers/picture_writer.h"

namespace tolven {

inline PixelBuffer filledBuffer(Size size, Pixel pixel) {
    PixelBuffer buffer(size);
    std::fill_n(buffer.view().pixels, size.width * size.height, pixel);
    return buffer;
}

/// Row by row from the top.
inline std::vector<Pixel> pixelsOf(ConstPixelView view) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(view.width) * view.height);
    copyPixels(view, {pixels.data(), view.width, view.height, view.width});
    return pixels;
}

// Takes a round trip: the image is written to a file in memory and its record 0 read back.
inline Picture stillPicture(const IndexedImage& image) {
    MemoryFile file(PictureWriter().addImage("still", image).bytes());
    return readImageRecord(file, 0).value();
}

/// The managers on a machine with no files, before any device is started.
class UnstartedMedia : public testing::Test {
protected:
    TestPlatform machine;
    Managers managers{machine};
};

class StartedMedia : public UnstartedMedia {
protected:
    void SetUp() override { ASSERT_TRUE(openWindowAndMedia()); }

    static Pixel& pixelOf(Surface& surface, Point at = {}) {
        return surface.pixels().row(at.y)[at.x];
    }
    static Surface& back() { return displayDevice->backBuffer(); }
};

}  // namespace tolven
