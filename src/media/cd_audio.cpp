/*
 * Keeps the CD player open only if it also accepts track time; otherwise `stop` does nothing.
 */
#include "media/cd_audio.h"

#include "core/services.h"
#include "platform/audio.h"

namespace tolven {

Global<CdAudio> cdAudio;

void CdAudio::open() {
    CdPlayer& player = platform->cdPlayer();
    if (!player.open()) return;
    open_ = player.useTrackTime();
    if (!open_) player.close();
}

void CdAudio::stop() const {
    if (open_) platform->cdPlayer().stop();
}

}  // namespace tolven
