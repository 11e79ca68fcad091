#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "support/desktop/temporary_folder.h"
#include "support/desktop/virtual_screen.h"

namespace tolven {

constexpr int kRecordingRate = 44100;

/// What came out of the speakers, without the silence before and after.
struct Recording {
    std::vector<std::int16_t> left;
    std::vector<std::int16_t> right;

    double seconds() const { return static_cast<double>(left.size()) / kRecordingRate; }
};

/// In hertz, of a single tone.
double pitchOf(std::span<const std::int16_t> samples);
/// The amplitude of a sine as loud as the samples.
double loudnessOf(std::span<const std::int16_t> samples);

/// The real platform, in the test's own process. A test starts the devices that it needs.
class DesktopFixture : public testing::Test {
protected:
    DesktopFixture();

    void useScreen(Size size = {640, 480});
    void openWindow();
    /// The window, the display and the mouse, as the game starts them.
    void startPicture();

    /// Opens SDL's disk driver, which takes 23 ms of sound and then pauses as long as it is told.
    void startSound(int pauseMs = 23);
    /// Ends the platform.
    Recording finishRecording();

    TemporaryFolder folder_;
    std::optional<VirtualScreen> screen_;
    std::unique_ptr<Platform> desktop_;
};

}  // namespace tolven
