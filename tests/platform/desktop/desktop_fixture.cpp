/*
 * Starts the real platform piece by piece for the tests and measures the sound that it put out.
 * The screen and the window come before the display and the mouse. Sound goes into a file in the
 * fixture's folder, which is read back once the platform is gone, and the two measuring functions
 * then judge one channel of it.
 */
#include "platform/desktop/desktop_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace tolven {
namespace {

/// Anything softer is a codec's or a resampler's hiss.
constexpr int kAudible = 500;

}  // namespace

// Counts the climbs from the negative side to the positive one. Samples too soft to hear leave the
// state alone, so noise around zero adds no period. 110 periods in 11025 samples give 440 Hz. The
// span must not be empty.
double pitchOf(std::span<const std::int16_t> samples) {
    int periods = 0;
    bool above = false;
    for (const int sample : samples) {
        if (std::abs(sample) < kAudible) continue;
        periods += sample > 0 && !above;
        above = sample > 0;
    }
    return periods * static_cast<double>(kRecordingRate) / static_cast<double>(samples.size());
}

double loudnessOf(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    // A sine's mean square is half its squared amplitude, hence the 2: a mean square of 8 gives 4.
    return std::sqrt(2 * energy / static_cast<double>(samples.size()));
}

DesktopFixture::DesktopFixture() : desktop_(makeDesktopPlatform()) {}

void DesktopFixture::useScreen(Size size) {
    applyEnvironment(screen_.emplace(size).environment());
}

void DesktopFixture::openWindow() {
    // A test that chose its own screen beforehand keeps it.
    if (!screen_) useScreen();
    ASSERT_TRUE(desktop_->window().registerClass("TEST_CLASS")) << desktop_->failureReason();
    ASSERT_TRUE(desktop_->window().create("TEST_TITLE")) << desktop_->failureReason();
}

void DesktopFixture::startPicture() {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    Display& display = desktop_->display();
    ASSERT_EQ(display.open(), DrawResult::Ok) << desktop_->failureReason();
    ASSERT_EQ(display.takeFullScreen(), DrawResult::Ok);
    ASSERT_EQ(display.setMode({640, 480}, 16), DrawResult::Ok);
    ASSERT_EQ(display.createPrimary(), DrawResult::Ok);
    ASSERT_EQ(desktop_->mouse().acquire(), InputResult::Ok);
}

void DesktopFixture::startSound(int pauseMs) {
    applyEnvironment({{"SDL_AUDIODRIVER", "disk"},
                      {"SDL_DISKAUDIOFILE", folder_ / "speakers"},
                      {"SDL_DISKAUDIODELAY", std::to_string(pauseMs)}});
    ASSERT_TRUE(desktop_->audio().open()) << desktop_->failureReason();
}

Recording DesktopFixture::finishRecording() {
    // The platform ends before the file is read, and desktop_ is null from here on.
    desktop_.reset();
    const std::string bytes = folder_.read("speakers");
    Recording heard;
    std::size_t audibleCount = 0;
    std::int16_t sides[2]{};
    for (std::size_t at = 0; at + sizeof sides <= bytes.size(); at += sizeof sides) {
        std::memcpy(sides, &bytes[at], sizeof sides);
        const bool audible = std::max(std::abs(sides[0]), std::abs(sides[1])) >= kAudible;
        // Silence is dropped only before the first sound; pauses within it stay, so seconds()
        // counts them.
        if (!audible && heard.left.empty()) continue;
        heard.left.push_back(sides[0]);
        heard.right.push_back(sides[1]);
        if (audible) audibleCount = heard.left.size();
    }
    // Cuts off what followed the last audible pair, or leaves both sides empty if there was none.
    heard.left.resize(audibleCount);
    heard.right.resize(audibleCount);
    return heard;
}

}  // namespace tolven
