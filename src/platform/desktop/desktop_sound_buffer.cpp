#include "platform/desktop/desktop_sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolven {
namespace {

constexpr int kSilent = -10000;

/// SDL resamples each piece by itself and crackles unless it comes to a whole number of samples on
/// both sides. At every common rate a 25th of a second does.
constexpr int kPiecesPerSecond = 25;

float gainOf(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilent) return 0;
    return std::pow(10.0F, static_cast<float>(hundredthsOfDecibel) / 2000);
}

}  // namespace

DesktopSoundBuffer::Converter DesktopSoundBuffer::converterFor(WaveFormat format) {
    const bool playable = (format.channels == 1 || format.channels == 2) &&
                          (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                          Mixer::canConvertFrom(format.samplesPerSecond);
    if (!playable) return nullptr;
    return Converter(SDL_NewAudioStream(format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                                        format.channels, format.samplesPerSecond, AUDIO_F32SYS, 2,
                                        Mixer::kSamplesPerSecond));
}

DesktopSoundBuffer::DesktopSoundBuffer(Mixer& mixer, WaveFormat format, std::string_view samples,
                                       Converter converter)
    : mixer_(mixer),
      samples_(samples.substr(0, samples.size() - samples.size() % format.blockAlign())),
      pieceSize_(format.samplesPerSecond / kPiecesPerSecond * format.blockAlign()),
      converter_(std::move(converter)) {
    mixer_.add(*this);
}

DesktopSoundBuffer::~DesktopSoundBuffer() {
    mixer_.remove(*this);
}

bool DesktopSoundBuffer::play(bool looping) {
    const auto held = mixer_.lock();
    playing_ = true;
    looping_ = looping;
    return true;
}

bool DesktopSoundBuffer::stop() {
    const auto held = mixer_.lock();
    playing_ = false;
    return true;
}

bool DesktopSoundBuffer::rewind() {
    const auto held = mixer_.lock();
    returnToStart();
    return true;
}

bool DesktopSoundBuffer::setVolume(int volume) {
    if (volume < kSilent || volume > 0) return false;
    const auto held = mixer_.lock();
    volume_ = volume;
    return true;
}

bool DesktopSoundBuffer::setPan(int pan) {
    if (pan < kSilent || pan > -kSilent) return false;
    const auto held = mixer_.lock();
    pan_ = pan;
    return true;
}

std::optional<SoundStatus> DesktopSoundBuffer::status() const {
    const auto held = mixer_.lock();
    return SoundStatus{.playing = playing_};
}

void DesktopSoundBuffer::addTo(std::span<StereoSample> mix) {
    if (!playing_) return;
    const int wantedBytes = static_cast<int>(mix.size_bytes());
    while (SDL_AudioStreamAvailable(converter_.get()) < wantedBytes && convertNextPiece()) {
    }

    converted_.resize(mix.size());
    const int bytes = SDL_AudioStreamGet(converter_.get(), converted_.data(), wantedBytes);
    const std::size_t count = std::max(bytes, 0) / sizeof(StereoSample);
    const float leftGain = gainOf(volume_ - std::max(pan_, 0));
    const float rightGain = gainOf(volume_ + std::min(pan_, 0));
    for (std::size_t i = 0; i < count; ++i) {
        mix[i].left += converted_[i].left * leftGain;
        mix[i].right += converted_[i].right * rightGain;
    }

    if (count < mix.size()) {
        playing_ = false;
        returnToStart();
    }
}

bool DesktopSoundBuffer::convertNextPiece() {
    if (looping_ && position_ == samples_.size()) position_ = 0;
    const std::size_t size = std::min(pieceSize_, samples_.size() - position_);
    if (size == 0) return false;
    if (SDL_AudioStreamPut(converter_.get(), &samples_[position_], static_cast<int>(size)) != 0) {
        return false;
    }
    position_ += size;
    if (!looping_ && position_ == samples_.size()) SDL_AudioStreamFlush(converter_.get());
    return true;
}

void DesktopSoundBuffer::returnToStart() {
    position_ = 0;
    SDL_AudioStreamClear(converter_.get());
}

}  // namespace tolven
