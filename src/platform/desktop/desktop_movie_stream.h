#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/desktop/avi_reader.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/ffmpeg.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/movie_picture.h"
#include "platform/desktop/movie_sound.h"
#include "platform/movie_stream.h"

namespace tolven {

/// Keeps a movie's pictures in time. Its clock runs by itself and is set by the sound whenever that
/// plays, so neither a silent movie nor a stalled sound card can hold it up.
class DesktopMovieStream : public MovieStream {
public:
    DesktopMovieStream(DesktopWindow& window, Mixer& mixer) : window_(window), sound_(mixer) {}
    ~DesktopMovieStream() override { window_.forgetClicks(); }

    bool initialize() override;
    bool addVideo(PixelLayout layout) override;
    bool addAudio() override;
    bool openFile(std::unique_ptr<InputFile> file) override;
    std::optional<Size> prepareVideo() override;
    bool run() override;
    bool nextFrame(PixelView target) override;

private:
    using Clock = std::chrono::steady_clock;
    enum class Upcoming { Unknown, Frame, End };

    MovieTime position() const { return Clock::now() - startedAt_; }
    bool upcomingIsDue() const;
    void followSound();
    void feedSound(Clock::time_point deadline);
    void findUpcoming(Clock::time_point deadline);
    void scheduleUpcoming(std::int64_t frameNumber);
    void waitForUpcoming(Clock::time_point deadline) const;
    void showDueFrame();

    DesktopWindow& window_;
    AviReader reader_;
    MovieSound sound_;
    std::optional<MoviePicture> picture_;
    PixelLayout layout_ = PixelLayout::Rgb565;
    bool withSound_ = false;

    DecodedFrame soundFrame_;
    DecodedFrame dueFrame_;
    DecodedFrame upcomingFrame_;
    Upcoming upcoming_ = Upcoming::Unknown;
    std::int64_t upcomingNumber_ = 0;
    MovieTime upcomingAt_{};
    MovieTime frameTime_{};
    Clock::time_point startedAt_;
};

}  // namespace tolven
