#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/interface.h"

namespace tolven {

/// No recording has a rate outside these, and converting from one would take a heap of memory.
constexpr bool isPlayableRate(int samplesPerSecond) {
    return samplesPerSecond >= 100 && samplesPerSecond <= 384'000;
}

/// Plain samples: 8 bits unsigned or 16 bits signed little-endian, mono or stereo.
struct WaveFormat {
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;

    int blockAlign() const { return channels * bitsPerSample / 8; }
    bool isPlayable() const {
        return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
               isPlayableRate(samplesPerSecond);
    }
};

struct SoundStatus {
    bool playing = false;
    bool lost = false;
};

/// One wave in memory. It falls silent when it is destroyed. Every operation tells if it worked.
class SoundBuffer : public Interface {
public:
    /// Goes on from where it stopped; a wave that played to its end starts again.
    virtual bool play(bool looping) = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;

    /// In hundredths of a decibel: 0 is full, -10000 silent.
    virtual bool setVolume(int volume) = 0;
    /// In hundredths of a decibel: above 0 quietens the left side, below 0 the right.
    virtual bool setPan(int pan) = 0;

    virtual std::optional<SoundStatus> status() const = 0;
    virtual bool restore() = 0;
};

/// The sound card, which mixes all buffers that play.
class Audio : public Interface {
public:
    // Start-up, in this order.
    virtual bool open() = 0;
    virtual bool takePriority() = 0;

    /// None when the buffer cannot be made. The path only says where the samples came from.
    virtual std::unique_ptr<SoundBuffer> createBuffer(std::string_view path, WaveFormat format,
                                                      std::string_view samples) = 0;
};

/// The drive's own player of music CDs.
class CdPlayer : public Interface {
public:
    virtual bool open() = 0;
    /// Makes positions count in tracks, minutes, seconds and frames.
    virtual bool useTrackTime() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
};

}  // namespace tolven
