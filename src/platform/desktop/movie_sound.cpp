/*
 * Carries a movie's sound from decoded frames to the mixer. enqueue() resamples a frame to the
 * mixer's rate in stereo floats and appends it to a queue, which addTo() empties on the sound
 * card's thread. The count of samples played gives the movie its clock. The queue and that count
 * are shared by both threads and touched only under the mixer's lock.
 */
#include "platform/desktop/movie_sound.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/audio.h"

namespace tolven {
namespace {

// Half a second, 22050 samples.
constexpr std::size_t kEnoughQueued = Mixer::kSamplesPerSecond / 2;
// Ten seconds; a frame that would need more room is dropped before any memory is taken for it.
constexpr int kMostConvertedAtOnce = 10 * Mixer::kSamplesPerSecond;

}  // namespace

bool MovieSound::runsLow() const {
    const auto held = mixer_.lock();
    return queue_.size() < kEnoughQueued;
}

void MovieSound::enqueue(const AVFrame& frame) {
    if (!prepareResampler(frame)) return;
    // An upper bound, which also counts samples that the resampler still holds from earlier
    // frames.
    const int room = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (room <= 0 || room > kMostConvertedAtOnce) return;

    converted_.resize(room);
    auto* output = reinterpret_cast<std::uint8_t*>(converted_.data());
    auto** input = const_cast<const std::uint8_t**>(frame.extended_data);
    const int count = swr_convert(resampler_.get(), &output, room, input, frame.nb_samples);
    // Cuts the buffer to what was really written; an error is negative and leaves nothing to
    // queue.
    converted_.resize(std::max(count, 0));

    // Locked only now, so that the sound card does not wait for the conversion.
    const auto held = mixer_.lock();
    queue_.insert(queue_.end(), converted_.begin(), converted_.end());
}

std::optional<MovieTime> MovieSound::takeProgress() {
    const auto held = mixer_.lock();
    // With 22050 reported and 44100 played this notes 44100 and goes on to answer 1.0 second; a
    // second call with nothing played in between answers none.
    if (std::exchange(reportedCount_, playedCount_) == playedCount_) return std::nullopt;
    return MovieTime(static_cast<double>(playedCount_) / Mixer::kSamplesPerSecond);
}

void MovieSound::addTo(std::span<StereoSample> mix) {
    // When the queue runs dry, the rest of the mix is left alone and not counted as played, so the
    // reported time stands still as well.
    for (StereoSample& sum : mix.first(std::min(mix.size(), queue_.size()))) {
        sum.left += queue_.front().left;
        sum.right += queue_.front().right;
        queue_.pop_front();
        ++playedCount_;
    }
}

bool MovieSound::prepareResampler(const AVFrame& frame) {
    const std::tuple input(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    // The same input gets the same answer as before, also when it was a failure.
    if (std::exchange(resamplerInput_, input) == input) return resampler_ != nullptr;
    resampler_.reset();
    if (!isPlayableRate(frame.sample_rate)) return false;

    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, 2);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_FLT, Mixer::kSamplesPerSecond, &from,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    resampler_.reset(resampler);
    if (!resampler_) return false;

    // Left to itself FFmpeg plays mono 3 dB softer than the waves are.
    constexpr double kMonoToBothSides[] = {1, 1};
    // The matrix has to be set before swr_init() to take effect.
    if (from.nb_channels == 1) swr_set_matrix(resampler, kMonoToBothSides, 1);
    if (swr_init(resampler) < 0) resampler_.reset();
    return resampler_ != nullptr;
}

}  // namespace tolven
