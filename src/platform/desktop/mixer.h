#pragma once

#include <SDL.h>

#include <mutex>
#include <span>
#include <vector>

#include "platform/interface.h"

namespace tolven {

/// One instant of sound, each side from -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Something that makes a sound: a wave, or a movie's sound track.
class Voice : public Interface {
public:
    /// Adds its next samples to the mix. Called on the sound card's thread, with the mixer locked.
    virtual void addTo(std::span<StereoSample> mix) = 0;
};

/// Adds all voices up for the sound card. It outlives them.
class Mixer {
public:
    static constexpr int kSamplesPerSecond = 44100;

    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// When it fails, SDL_GetError() says why.
    bool open();
    bool isOpen() const { return device_ != 0; }

    void add(Voice& voice);
    void remove(Voice& voice);

    /// Held while a voice changes anything that Voice::addTo uses.
    [[nodiscard]] std::scoped_lock<std::mutex> lock() { return std::scoped_lock(mutex_); }

    /// The next samples of all voices, left and right by turns. The sound card asks for them.
    void fill(std::span<Sint16> output);

private:
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<Voice*> voices_;
    std::vector<StereoSample> mix_;
};

}  // namespace tolven
