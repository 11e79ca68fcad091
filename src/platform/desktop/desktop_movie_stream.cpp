#include "platform/desktop/desktop_movie_stream.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tolven {
namespace {

using namespace std::chrono_literals;

/// How long one kind of work or waiting may keep the keys unread.
constexpr auto kLongestStep = 50ms;
/// A slow disc had better start a movie late than with a stutter.
constexpr auto kLongestPreparation = 3s;
/// The sound card takes its samples in rounds, so a smaller difference means nothing.
constexpr MovieTime kToleratedDrift = 60ms;

// Beyond these the header is damaged, and believing it would freeze the picture or eat the memory.
constexpr int kLongestSide = 4096;
constexpr MovieTime kLongestFrameTime = 2s;
constexpr MovieTime kLongestStill = 30s;
constexpr MovieTime kUsualFrameTime = 1.0s / 15;

MovieTime frameTimeOf(const AVStream& video) {
    const MovieTime stated(av_q2d(video.time_base));
    return stated > 0s && stated <= kLongestFrameTime ? stated : kUsualFrameTime;
}

}  // namespace

bool DesktopMovieStream::initialize() {
    soundFrame_.reset(av_frame_alloc());
    dueFrame_.reset(av_frame_alloc());
    upcomingFrame_.reset(av_frame_alloc());
    return soundFrame_ && dueFrame_ && upcomingFrame_;
}

bool DesktopMovieStream::addVideo(PixelLayout layout) {
    layout_ = layout;
    return true;
}

bool DesktopMovieStream::addAudio() {
    withSound_ = true;
    return true;
}

bool DesktopMovieStream::openFile(std::unique_ptr<InputFile> file) {
    if (!reader_.open(std::move(file))) return false;
    // A movie whose sound cannot be decoded is still worth seeing.
    if (withSound_) reader_.selectSound();
    return true;
}

std::optional<Size> DesktopMovieStream::prepareVideo() {
    const AVStream* video = reader_.selectVideo();
    if (!video) return std::nullopt;
    const Size size{video->codecpar->width, video->codecpar->height};
    const auto [shorterSide, longerSide] = std::minmax(size.width, size.height);
    if (shorterSide <= 0 || longerSide > kLongestSide) return std::nullopt;

    frameTime_ = frameTimeOf(*video);
    picture_.emplace(size, layout_);
    return size;
}

bool DesktopMovieStream::run() {
    if (!picture_) return false;
    const auto deadline = Clock::now() + kLongestPreparation;
    feedSound(deadline);
    findUpcoming(deadline);
    sound_.start();
    startedAt_ = Clock::now();
    return true;
}

bool DesktopMovieStream::nextFrame(PixelView target) {
    if (!picture_) return false;
    feedSound(Clock::now() + kLongestStep);
    followSound();

    const auto deadline = Clock::now() + kLongestStep;
    findUpcoming(deadline);
    waitForUpcoming(deadline);
    const bool ended = upcoming_ == Upcoming::End && upcomingIsDue();
    if (upcoming_ == Upcoming::Frame && upcomingIsDue()) showDueFrame();
    picture_->copyTo(target);
    return !ended;
}

bool DesktopMovieStream::upcomingIsDue() const {
    return position() >= upcomingAt_;
}

void DesktopMovieStream::followSound() {
    const auto played = sound_.takeProgress();
    // The last samples of a track that has run dry may have been played long ago.
    if (!played || sound_.runsLow()) return;
    const MovieTime drift = position() - *played;
    if (std::chrono::abs(drift) <= kToleratedDrift) return;
    startedAt_ += std::chrono::duration_cast<Clock::duration>(drift);
}

void DesktopMovieStream::feedSound(Clock::time_point deadline) {
    while (sound_.runsLow() && Clock::now() < deadline) {
        const AviReader::Result result = reader_.decodeSound(*soundFrame_);
        if (result == AviReader::Result::Dry) return;
        if (result == AviReader::Result::Frame) sound_.enqueue(*soundFrame_);
    }
}

void DesktopMovieStream::findUpcoming(Clock::time_point deadline) {
    while (upcoming_ == Upcoming::Unknown && Clock::now() < deadline) {
        const AviReader::Result result = reader_.decodeVideo(*upcomingFrame_);
        if (result == AviReader::Result::Frame) {
            upcoming_ = Upcoming::Frame;
            scheduleUpcoming(upcomingFrame_->best_effort_timestamp);
        } else if (result == AviReader::Result::Dry) {
            // The last picture stays for its own time too.
            upcoming_ = Upcoming::End;
            upcomingAt_ += frameTime_;
        }
    }
}

/// An AVI file's time stamps count frames, and skip those that repeat the picture.
void DesktopMovieStream::scheduleUpcoming(std::int64_t frameNumber) {
    if (frameNumber < upcomingNumber_) frameNumber = upcomingNumber_ + 1;
    const auto framesLater = static_cast<double>(frameNumber - upcomingNumber_);
    upcomingAt_ += std::min(framesLater * frameTime_, kLongestStill);
    upcomingNumber_ = frameNumber;
}

void DesktopMovieStream::waitForUpcoming(Clock::time_point deadline) const {
    const auto dueAt = startedAt_ + std::chrono::ceil<Clock::duration>(upcomingAt_);
    std::this_thread::sleep_until(std::min(dueAt, deadline));
}

/// A machine that has fallen behind catches up by showing only the latest of the frames due.
void DesktopMovieStream::showDueFrame() {
    const auto deadline = Clock::now() + kLongestStep;
    do {
        std::swap(dueFrame_, upcomingFrame_);
        upcoming_ = Upcoming::Unknown;
        findUpcoming(deadline);
    } while (upcoming_ == Upcoming::Frame && upcomingIsDue());
    picture_->show(*dueFrame_);
}

}  // namespace tolven
