#pragma once

#include "platform/audio.h"
#include "platform/desktop/error_log.h"
#include "platform/desktop/mixer.h"

namespace tolven {

/// The machine's default sound device.
class DesktopAudio : public Audio {
public:
    DesktopAudio(Mixer& mixer, ErrorLog& errors) : mixer_(mixer), errors_(errors) {}

    bool open() override;
    /// The desktop shares the device among all programs alike.
    bool takePriority() override { return mixer_.isOpen(); }
    std::unique_ptr<SoundBuffer> createBuffer(std::string_view path, WaveFormat format,
                                              std::string_view samples) override;

private:
    Mixer& mixer_;
    ErrorLog& errors_;
};

/// A desktop's drives play no music CDs by themselves.
class AbsentCdPlayer : public CdPlayer {
public:
    bool open() override { return false; }
    bool useTrackTime() override { return false; }
    void stop() override {}
    void close() override {}
};

}  // namespace tolven
