#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/owned.h"

namespace tolven {

/// A wave kept as its file has it and converted as it plays: converted whole, a piece of music
/// would hold up every change of room and take many times the memory.
class DesktopSoundBuffer : public SoundBuffer, private Voice {
public:
    using Converter = Owned<SDL_AudioStream, SDL_FreeAudioStream>;

    /// From the format to the mixer's; none for a format that cannot be played.
    static Converter converterFor(WaveFormat format);

    DesktopSoundBuffer(Mixer& mixer, WaveFormat format, std::string_view samples,
                       Converter converter);
    ~DesktopSoundBuffer() override;

    bool play(bool looping) override;
    bool stop() override;
    bool rewind() override;
    bool setVolume(int volume) override;
    bool setPan(int pan) override;
    std::optional<SoundStatus> status() const override;
    bool restore() override { return true; }

private:
    void addTo(std::span<StereoSample> mix) override;
    void convert(std::size_t count);
    void cutNextPiece();
    void returnToStart();

    Mixer& mixer_;
    std::string samples_;
    std::size_t length_;  ///< In the mixer's samples.
    char silence_;
    std::vector<char> piece_;
    Converter converter_;
    std::vector<StereoSample> converted_;
    std::size_t position_ = 0;  ///< The next byte for the converter, which runs ahead.
    std::size_t playedCount_ = 0;
    int volume_ = 0;
    int pan_ = 0;
    bool playing_ = false;
    bool looping_ = false;
};

}  // namespace tolven
