#pragma once

#include <cstdint>
#include <vector>

namespace tolven::sounds {

constexpr int kSampleRate = 22050;

/// A stretch of mono sound between -1 and 1. Times are seconds and pitches hertz. Every treatment
/// returns a new sound, so that a recipe reads from left to right.
class Sound {
public:
    explicit Sound(double seconds = 0);

    /// Samples `wave`, a function of time, in rising order.
    template <class Wave>
    static Sound of(double seconds, Wave wave) {
        Sound sound(seconds);
        for (std::size_t i = 0; i < sound.samples_.size(); ++i) sound.samples_[i] = wave(timeOf(i));
        return sound;
    }

    double seconds() const { return timeOf(samples_.size()); }
    std::vector<std::int16_t> pcm() const;

    /// Mixes `other` in, and grows if that ends later.
    Sound& add(const Sound& other, double start = 0, double gain = 1);

    /// Multiplied by `envelope`, a function of time.
    template <class Envelope>
    Sound shaped(Envelope envelope) const {
        auto sample = samples_.begin();
        return of(seconds(), [&](double time) { return *sample++ * envelope(time); });
    }
    /// Falls to about a third in every `lifetime`.
    Sound decaying(double lifetime) const;
    /// The fades keep their power, so a noise that fades out over its own fade in stays level.
    Sound faded(double in, double out) const;
    Sound withPeak(double peak) const;
    /// Cut short, or padded with silence.
    Sound lasting(double length) const;
    /// Without the tail that nobody hears, for which an event would otherwise wait.
    Sound trimmed() const;
    /// What rings on after `length` is mixed over the start: the loop has no seam.
    Sound looped(double length) const;

    Sound lowPassed(double cutoff) const;
    Sound bandPassed(double centre, double sharpness) const;
    /// A band-pass whose centre glides.
    Sound swept(double from, double to, double sharpness) const;
    /// As heard in a room whose echo takes `echo` to die away.
    Sound inRoom(double echo, double wetness) const;

private:
    static double timeOf(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

    std::vector<double> samples_;
};

}  // namespace tolven::sounds
