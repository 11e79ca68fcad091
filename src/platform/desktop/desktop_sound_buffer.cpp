/*
 * Feeds one wave to the mixer through an SDL audio stream. addTo has convert fetch the samples it
 * needs, convert has cutNextPiece refill the stream from the raw wave, and the result is added to
 * the mix with volume and pan applied. Two places are tracked: position_ counts the wave's bytes
 * already handed over, while playedCount_ counts output samples heard and decides when the sound
 * ends. The public methods touch this state under the mixer's lock; addTo takes no lock itself.
 */
#include "platform/desktop/desktop_sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolven {
namespace {

// The bottom of the volume scale and, with either sign, the ends of the pan scale. gainOf turns it
// into true silence.
constexpr int kSilent = -10000;

/// SDL resamples each piece by itself, and crackles unless it comes to a whole number of samples on
/// both sides, as a 25th of a second does at every common rate. Smaller pieces than 512 samples it
/// would cut anew.
std::size_t pieceSizeFor(WaveFormat format) {
    constexpr int kFewestSamples = 512;
    // At 11025 samples a second a unit is 441, too few alone, so two make a piece of 882; at 22050
    // one unit of 882 is enough.
    const int unit = format.samplesPerSecond / 25;
    return (kFewestSamples / unit + 1) * unit * format.blockAlign();
}

// A gain for the amplitude: -2000 is 20 decibels down and gives 0.1.
float gainOf(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilent) return 0;
    return std::pow(10.0F, static_cast<float>(hundredthsOfDecibel) / 2000);
}

}  // namespace

DesktopSoundBuffer::Converter DesktopSoundBuffer::converterFor(WaveFormat format) {
    // Null also comes back when SDL cannot make the stream.
    if (!format.isPlayable()) return nullptr;
    return Converter(SDL_NewAudioStream(format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                                        format.channels, format.samplesPerSecond, AUDIO_F32SYS, 2,
                                        Mixer::kSamplesPerSecond));
}

// An incomplete block at the end is cut off, since it would shift the channels when the wave
// repeats. The length multiplies before it divides, so that fractions of a second count.
DesktopSoundBuffer::DesktopSoundBuffer(Mixer& mixer, WaveFormat format, std::string_view samples,
                                       Converter converter)
    : mixer_(mixer),
      samples_(samples.substr(0, samples.size() - samples.size() % format.blockAlign())),
      length_(samples_.size() / format.blockAlign() * Mixer::kSamplesPerSecond /
              format.samplesPerSecond),
      silence_(format.bitsPerSample == 8 ? '\x80' : '\0'),
      piece_(pieceSizeFor(format)),
      converter_(std::move(converter)) {
    mixer_.add(*this);
}

DesktopSoundBuffer::~DesktopSoundBuffer() {
    // Leaves the mixer before the samples and the converter that addTo uses are destroyed.
    mixer_.remove(*this);
}

bool DesktopSoundBuffer::play(bool looping) {
    const auto held = mixer_.lock();
    // The position is kept, so a stopped sound goes on from where it was.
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
    // Leaves playing_ alone: a sound that is playing carries on from its start.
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
    // An empty wave does not repeat, which also keeps the modulo below from dividing by 0.
    const bool repeats = looping_ && length_ > 0;
    convert(repeats ? mix.size() : std::min(mix.size(), length_ - playedCount_));

    // Pan only quietens the opposite side: at volume -1000 and pan 3000 the left drops to -4000, a
    // gain of 0.01, and the right stays at -1000.
    const float leftGain = gainOf(volume_ - std::max(pan_, 0));
    const float rightGain = gainOf(volume_ + std::min(pan_, 0));
    for (std::size_t i = 0; i < converted_.size(); ++i) {
        mix[i].left += converted_[i].left * leftGain;
        mix[i].right += converted_[i].right * rightGain;
    }

    playedCount_ += converted_.size();
    if (repeats) {
        // With a length of 1000, 900 played and 300 more mixed, the count becomes 200.
        playedCount_ %= length_;
    } else if (playedCount_ == length_) {
        playing_ = false;
        returnToStart();
    }
}

void DesktopSoundBuffer::convert(std::size_t count) {
    // These zeros remain as silence if the converter delivers too little.
    converted_.assign(count, {});
    SDL_AudioStream* converter = converter_.get();
    const int wantedBytes = static_cast<int>(count * sizeof(StereoSample));
    while (SDL_AudioStreamAvailable(converter) < wantedBytes) {
        cutNextPiece();
        if (SDL_AudioStreamPut(converter, piece_.data(), static_cast<int>(piece_.size())) != 0)
            break;
    }
    SDL_AudioStreamGet(converter, converted_.data(), wantedBytes);
}

/// SDL holds the latest samples back until it has seen what follows: the start again, or silence.
void DesktopSoundBuffer::cutNextPiece() {
    for (char& byte : piece_) {
        // Tested for each byte, because a piece can be longer than the wave and wrap more than
        // once.
        if (looping_ && position_ == samples_.size()) position_ = 0;
        byte = position_ < samples_.size() ? samples_[position_++] : silence_;
    }
}

void DesktopSoundBuffer::returnToStart() {
    position_ = 0;
    playedCount_ = 0;
    // Otherwise samples still held from the old place would sound before the start.
    SDL_AudioStreamClear(converter_.get());
}

}  // namespace tolven
