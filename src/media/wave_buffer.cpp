/*
 * Reads one wave file into a sound buffer and controls its playback. `load` goes through opening,
 * header, samples and buffer in turn and stops at the first failure. The other methods check for
 * the buffer first, so a wave that did not load can be used like any other and stays silent.
 */
#include "media/wave_buffer.h"

#include <string>

#include "core/services.h"
#include "media/sound_device.h"
#include "media/wave_file.h"
#include "platform/file_system.h"

namespace tolven {

namespace {

/// Always false, so that the step that failed can end with it.
bool giveUp(std::string_view path, std::string_view why) {
    logBadFile(path, why);
    return false;
}

/// The note has places for an address and a file handle too; neither would tell anyone anything.
std::string shortReadNote(int wantedBytes) {
    return "Data1 : 0, dwdata: " + std::to_string(wantedBytes) + ", fp: 0";
}

}  // namespace

bool WaveBuffer::load(std::string_view path) {
    const auto file = platform->files().open(Drive::gameFolder(), path);
    if (!file) return giveUp(path, "no such sound");
    const auto header = readWaveHeader(*file);
    if (!header) return giveUp(path, "not a wave that can be played");
    const auto samples = readWaveSamples(*file, *header);
    if (!samples) return giveUp(path, shortReadNote(header->dataSize));

    buffer_ = soundDevice->createBuffer(path, header->format, *samples);
    return buffer_ != nullptr;
}

bool WaveBuffer::play(int pan, bool looping) {
    if (!buffer_) return false;
    // A status that cannot be read counts as neither playing nor lost, so the play is still
    // attempted.
    const SoundStatus status = buffer_->status().value_or(SoundStatus{});
    if (status.playing) return false;
    // A lost buffer is played only after its restore has worked.
    if (status.lost && !buffer_->restore()) return false;
    return buffer_->setPan(pan) && buffer_->play(looping);
}

bool WaveBuffer::stopAll() {
    if (!buffer_) return false;
    const bool stopped = buffer_->stop();
    // The rewind stands first so that it is tried even when the stop failed; the answer is true
    // only if both worked.
    return buffer_->rewind() && stopped;
}

void WaveBuffer::setVolume(int volume) {
    if (buffer_) buffer_->setVolume(volume);
}

bool WaveBuffer::isPlaying() const {
    return buffer_ && buffer_->status().value_or(SoundStatus{}).playing;
}

}  // namespace tolven
