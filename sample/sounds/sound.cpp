/*
 * Implements the treatments from which recipes are chained, all working on one vector of samples.
 * Most copy or rebuild the sound, while add changes it in place and returns it, which is why
 * recipes call it on temporaries or copies. Filter carries its state from sample to sample, so
 * every use makes a new one and feeds it in order. Values may go beyond 1 between steps; withPeak
 * rescales them, and pcm clips what is left.
 */
#include "sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tolven::sounds {
namespace {

using std::numbers::pi;

std::size_t samplesIn(double seconds) {
    // Rounding, not truncating, makes seconds() convert back to the same count. shaped and swept
    // depend on it, as they step an iterator once per sample. Negative times are not allowed,
    // since the result is unsigned.
    return std::lround(seconds * kSampleRate);
}

/// A state-variable filter, which stays stable while its centre moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    // `sharpness` divides, so it must not be 0; a higher one gives a narrower band.
    Filter(double centre, double sharpness) : damping_(1 / sharpness) { tune(centre); }

    // The tangent grows without bound towards half the sample rate, so centres must stay below
    // 11025 Hz. Only the gain changes here; the state is kept, so the centre can move in
    // mid-sound.
    void tune(double centre) { gain_ = std::tan(pi * centre / kSampleRate); }

    Output operator()(double input) {
        // Solves for the new band value directly, with the feedback of the same sample included.
        // Both outputs must be computed before band_ and low_ are advanced, as they use the old
        // state.
        const double band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + damping_));
        const double low = low_ + gain_ * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        // Multiplying by the damping makes the band's gain 1 at its centre, whatever the
        // sharpness.
        return {low, band * damping_};
    }

private:
    double damping_;
    double gain_ = 0;
    double band_ = 0;
    double low_ = 0;
};

// The delays are primes, in samples, so that the echoes never pile up into a pitch.
constexpr std::size_t kWallDelays[] = {557, 641, 743, 829, 947, 1063};
constexpr std::size_t kScatterDelays[] = {277, 173, 59};

/// Adds to `echoes` what bounces between two walls, duller at every bounce.
void addBounces(const std::vector<double>& dry, std::size_t delay, double echo,
                std::vector<double>& echoes) {
    constexpr double kInaudible = 0.001;
    constexpr double kBrightness = 0.6;
    // Chosen so that the bounces within `echo` seconds multiply to 0.001. For a delay of 557
    // samples and an echo of 0.4 s that is 0.001^(557 / 8820), about 0.65 a bounce, over some 15.8
    // bounces.
    const double feedback = std::pow(kInaudible, static_cast<double>(delay) / (echo * kSampleRate));
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was written `delay` samples ago, so it must be read before it
        // is overwritten. `echoes` has to be at least as long as `dry`.
        double& slot = line[i % delay];
        echoes[i] += slot / std::size(kWallDelays);
        dulled = std::lerp(dulled, slot, kBrightness);
        slot = dry[i] + dulled * feedback;
    }
}

/// An all-pass, which smears separate echoes into a wash.
void scatter(std::vector<double>& echoes, std::size_t delay) {
    constexpr double kFeedback = 0.6;
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        double& slot = line[i % delay];
        // A lone 1 comes out as -0.6, then 0.64, 0.384 and so on at every delay. The squares add
        // up to 1, so the energy is spread in time but not changed.
        const double fed = echoes[i] + kFeedback * slot;
        echoes[i] = slot - kFeedback * fed;
        slot = fed;
    }
}

}  // namespace

Sound::Sound(double seconds) : samples_(samplesIn(seconds)) {}

std::vector<std::int16_t> Sound::pcm() const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::ranges::transform(samples_, pcm.begin(), [](double sample) {
        // Without the clamp, a mix beyond 1 would not fit into 16 bits.
        return std::lround(std::clamp(sample, -1.0, 1.0) *
                           std::numeric_limits<std::int16_t>::max());
    });
    return pcm;
}

Sound& Sound::add(const Sound& other, double start, double gain) {
    // A start past the end leaves silence between. `other` has to be a separate object, as the
    // resize would otherwise lengthen the sound being read.
    std::size_t at = samplesIn(start);
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const double sample : other.samples_) samples_[at++] += sample * gain;
    return *this;
}

Sound Sound::decaying(double lifetime) const {
    return shaped([lifetime](double time) { return std::exp(-time / lifetime); });
}

Sound Sound::faded(double in, double out) const {
    const auto ramp = [](double time, double length) {
        // A quarter sine, so a fade-in and an equal fade-out laid over each other have squares
        // that sum to 1. A length of 0 never passes the test, which means no fade and no division
        // by 0.
        return time < length ? std::sin(time / length * pi / 2) : 1;
    };
    return shaped([&](double time) { return ramp(time, in) * ramp(seconds() - time, out); });
}

Sound Sound::withPeak(double peak) const {
    double loudest = 0;
    for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale and is returned as it is, which avoids dividing by 0.
    return loudest > 0 ? Sound().add(*this, 0, peak / loudest) : *this;
}

Sound Sound::lasting(double length) const {
    Sound sound = *this;
    sound.samples_.resize(samplesIn(length));
    return sound;
}

Sound Sound::trimmed() const {
    // An absolute level, so the sound should be brought to its peak first. Silence trims down to
    // an empty sound.
    constexpr double kFaint = 0.01;
    Sound sound = *this;
    while (!sound.samples_.empty() && std::abs(sound.samples_.back()) < kFaint) {
        sound.samples_.pop_back();
    }
    return sound.faded(0, sound.seconds() / 5);
}

Sound Sound::looped(double length) const {
    Sound loop(length);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // With a length of 3 s, what sounded at 4.5 s is added at 1.5 s; longer sounds wrap again.
        // The length must come to at least one sample, or the modulo has nothing to divide by.
        loop.samples_[i % loop.samples_.size()] += samples_[i];
    }
    return loop;
}

Sound Sound::lowPassed(double cutoff) const {
    // The sharpness at which the response stays flat up to the cutoff, without a bump.
    constexpr double kWithoutResonance = std::numbers::sqrt2 / 2;
    Filter filter(cutoff, kWithoutResonance);
    Sound sound = *this;
    for (double& sample : sound.samples_) sample = filter(sample).low;
    return sound;
}

Sound Sound::bandPassed(double centre, double sharpness) const {
    Filter filter(centre, sharpness);
    Sound sound = *this;
    for (double& sample : sound.samples_) sample = filter(sample).band;
    return sound;
}

Sound Sound::swept(double from, double to, double sharpness) const {
    Filter filter(from, sharpness);
    auto sample = samples_.begin();
    return of(seconds(), [&](double time) {
        // The centre moves by equal ratios: from 300 to 480 Hz it passes 379 Hz halfway. Both ends
        // must be above 0.
        filter.tune(from * std::pow(to / from, time / seconds()));
        return filter(*sample++).band;
    });
}

Sound Sound::inRoom(double echo, double wetness) const {
    // Padding first gives the echoes room to ring out after the sound has ended. The walls each
    // read the dry sound and add up in `wet`; the scatterers then run one after another over that
    // sum. The result is longer by `echo`, and its peak is not reset.
    const Sound dry = lasting(seconds() + echo);
    Sound wet(dry.seconds());
    for (const std::size_t delay : kWallDelays) addBounces(dry.samples_, delay, echo, wet.samples_);
    for (const std::size_t delay : kScatterDelays) scatter(wet.samples_, delay);
    return Sound(dry).add(wet, 0, wetness);
}

}  // namespace tolven::sounds
