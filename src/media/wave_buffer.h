#pragma once

#include <memory>
#include <string_view>

#include "platform/audio.h"

namespace tolven {

/// One wave file, read once and played any number of times. If it cannot be read it is silent.
class WaveBuffer {
public:
    bool load(std::string_view path);

    /// Goes on from where the wave stands. False when it did not start, or is playing already.
    bool play(int pan, bool looping);
    /// Stops, and goes back to the start.
    bool stopAll();
    void setVolume(int volume);
    bool isPlaying() const;

private:
    std::unique_ptr<SoundBuffer> buffer_;
};

}  // namespace tolven
