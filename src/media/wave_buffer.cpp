#include "media/wave_buffer.h"

#include "core/services.h"
#include "media/sound_device.h"
#include "media/wave_file.h"
#include "platform/file_system.h"

namespace tolven {

bool WaveBuffer::load(std::string_view path) {
    const auto file = platform->files().open(Drive::gameFolder(), path);
    const auto wave = file ? readWave(*file) : std::nullopt;
    if (!wave) logBadFile(path, file ? "not a wave that can be played" : "no such sound");
    buffer_ = wave ? soundDevice->createBuffer(path, *wave) : nullptr;
    return buffer_ != nullptr;
}

bool WaveBuffer::play(int pan, bool looping) {
    if (!buffer_) return false;
    const SoundStatus status = buffer_->status().value_or(SoundStatus{});
    if (status.playing) return false;
    if (status.lost && !buffer_->restore()) return false;
    return buffer_->setPan(pan) && buffer_->play(looping);
}

bool WaveBuffer::stopAll() {
    if (!buffer_) return false;
    const bool stopped = buffer_->stop();
    return buffer_->rewind() && stopped;
}

void WaveBuffer::setVolume(int volume) {
    if (buffer_) buffer_->setVolume(volume);
}

bool WaveBuffer::isPlaying() const {
    return buffer_ && buffer_->status().value_or(SoundStatus{}).playing;
}

}  // namespace tolven
