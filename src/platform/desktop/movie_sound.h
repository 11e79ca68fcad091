#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/desktop/ffmpeg.h"
#include "platform/desktop/mixer.h"

namespace tolven {

/// A movie's sound track on its way to the speakers.
class MovieSound : private Voice {
public:
    explicit MovieSound(Mixer& mixer) : mixer_(mixer) {}
    ~MovieSound() override { mixer_.remove(*this); }

    void start() { mixer_.add(*this); }

    /// Whether too little is queued to last until the movie is next looked after.
    bool runsLow() const;
    /// A frame that cannot be converted is left out.
    void enqueue(const AVFrame& frame);

    /// How much has been played; none when nothing was since the last call.
    std::optional<MovieTime> takeProgress();

private:
    void addTo(std::span<StereoSample> mix) override;
    bool prepareResampler(const AVFrame& frame);

    Mixer& mixer_;
    Owned<SwrContext, swr_free> resampler_;
    std::tuple<int, int, int> resamplerInput_;  ///< Sample format, rate and channel count.
    std::vector<StereoSample> converted_;
    std::deque<StereoSample> queue_;
    std::size_t playedCount_ = 0;
    std::size_t reportedCount_ = 0;
};

}  // namespace tolven
