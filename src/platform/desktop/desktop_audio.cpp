/*
 * Opens the mixer on request, noting SDL's reason when that fails, and makes sound buffers that
 * play through it.
 */
#include "platform/desktop/desktop_audio.h"

#include <string>
#include <utility>

#include "platform/desktop/desktop_sound_buffer.h"

namespace tolven {

bool DesktopAudio::open() {
    if (mixer_.open()) return true;
    errors_.noteFailure(std::string("no sound device: ") + SDL_GetError());
    return false;
}

std::unique_ptr<SoundBuffer> DesktopAudio::createBuffer(std::string_view, WaveFormat format,
                                                        std::string_view samples) {
    auto converter = DesktopSoundBuffer::converterFor(format);
    // Null stands for either cause: a mixer that is not open, or a format without a converter.
    if (!mixer_.isOpen() || !converter) return nullptr;
    return std::make_unique<DesktopSoundBuffer>(mixer_, format, samples, std::move(converter));
}

}  // namespace tolven
