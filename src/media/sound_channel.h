#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "media/wave_buffer.h"

namespace tolven {

/// Waves by name: "Eclick" is the file "sounddata\Eclick.wav". Each is read when it is first used.
class SoundChannel {
public:
    /// A wave that is playing starts again. The volume counts only if the wave has to be read.
    bool play(std::string_view name, int volume, bool looping);
    /// The empty name stands for the first wave in name order.
    void stop(std::string_view name);
    void releaseAll();

    void setVolume(int volume);
    /// None for a name that was never played.
    std::optional<bool> isPlaying(std::string_view name) const;

private:
    WaveBuffer& load(std::string_view name, int volume);

    std::map<std::string, WaveBuffer, std::less<>> waves_;
};

}  // namespace tolven
