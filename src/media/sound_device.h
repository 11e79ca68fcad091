#pragma once

#include <memory>
#include <string_view>

#include "core/global.h"
#include "platform/audio.h"

namespace tolven {

/// The sound card.
class SoundDevice {
public:
    bool create();

    /// None before `create` has worked, or when the card has no room for the wave.
    std::unique_ptr<SoundBuffer> createBuffer(std::string_view path, WaveFormat format,
                                              std::string_view samples) const;

private:
    bool created_ = false;
};

extern Global<SoundDevice> soundDevice;

}  // namespace tolven
