/*
 * Adds the registered voices up into one stereo stream and hands it to SDL as 16-bit samples. Once
 * open() has started the device, SDL's audio thread calls fill() for each round. Adding, removing
 * and filling take the same lock, so the list of voices stands still during a round.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>

namespace tolven {
namespace {

constexpr int kChannels = 2;
/// 23 ms: a click is heard at once, and a busy machine still keeps up.
constexpr int kSamplesPerRound = 1024;

Sint16 toSixteenBits(float level) {
    // Full level upwards gives 32768, one more than 16 bits hold, so it is cut to 32767; louder
    // sums of several voices are cut likewise.
    return static_cast<Sint16>(std::clamp(level * 32768.0F, -32768.0F, 32767.0F));
}

}  // namespace

Mixer::~Mixer() {
    if (!isOpen()) return;
    // The device goes first, as its callback uses this object until then.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    SDL_AudioSpec wanted{};
    wanted.freq = kSamplesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kSamplesPerRound;
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* bytes, int byteCount) {
        static_cast<Mixer*>(mixer)->fill(
            {reinterpret_cast<Sint16*>(bytes), byteCount / sizeof(Sint16)});
    };
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (isOpen()) SDL_PauseAudioDevice(device_, SDL_FALSE);
    else SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return isOpen();
}

void Mixer::add(Voice& voice) {
    const auto held = lock();
    voices_.push_back(&voice);
}

void Mixer::remove(Voice& voice) {
    const auto held = lock();
    // fill() holds the lock for its whole round, so once this returns the voice is no longer
    // called and may be destroyed.
    std::erase(voices_, &voice);
}

void Mixer::fill(std::span<Sint16> output) {
    const auto held = lock();
    // Starts from silence. The output counts left and right singly: 2048 values make 1024 stereo
    // samples.
    mix_.assign(output.size() / kChannels, {});
    for (Voice* voice : voices_) voice->addTo(mix_);

    auto next = output.begin();
    for (const StereoSample sample : mix_) {
        *next++ = toSixteenBits(sample.left);
        *next++ = toSixteenBits(sample.right);
    }
}

}  // namespace tolven
