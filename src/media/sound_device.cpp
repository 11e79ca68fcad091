/*
 * Opens the audio platform and hands out its sound buffers, answering null unless the latest
 * `create` succeeded.
 */
#include "media/sound_device.h"

#include "core/services.h"

namespace tolven {

Global<SoundDevice> soundDevice;

bool SoundDevice::create() {
    // The && keeps the start-up order: priority is requested only once the card is open.
    created_ = platform->audio().open() && platform->audio().takePriority();
    return created_;
}

std::unique_ptr<SoundBuffer> SoundDevice::createBuffer(std::string_view path, WaveFormat format,
                                                       std::string_view samples) const {
    return created_ ? platform->audio().createBuffer(path, format, samples) : nullptr;
}

}  // namespace tolven
