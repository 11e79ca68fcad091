#pragma once

#include "core/global.h"

namespace tolven {

/// The drive's player of music CDs. The game's music is wave files; it only ever silences this one.
class CdAudio {
public:
    /// A failure is not reported: the game does without.
    void open();
    void stop() const;

private:
    bool open_ = false;
};

extern Global<CdAudio> cdAudio;

}  // namespace tolven
