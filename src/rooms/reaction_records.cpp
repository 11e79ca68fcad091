/*
 * Applies one case of a reaction's records: trace and status to the hero, music and effects to the
 * sound manager.
 */
#include "rooms/reaction_records.h"

#include "media/sound_manager.h"
#include "rooms/hero_state.h"
#include "ui/portrait_panel.h"

namespace tolven {

void HeroSetRecord::apply(Case which) const {
    const HeroCase& change = (*this)[which];
    if (change.trace != kNoId) heroState->setTrace(change.trace, change.tracePermanent);
    if (change.status != kNoId) {
        heroState->setStatus(change.status);
        // The portrait does not follow heroState here, so it is told separately.
        portraitPanel->portrait().setAnimation(change.status);
    }
}

void SoundData::apply(Case which) const {
    const SoundCase& sound = (*this)[which];
    // Stops come before starts, so one case can replace a piece of music or an effect.
    if (sound.bgmOff) soundManager->stopBgm();
    if (!sound.bgm.empty()) soundManager->playBgm(sound.bgm, sound.bgmLoop);
    if (!sound.effectToStop.empty()) soundManager->stopSound(Channel::Effects, sound.effectToStop);
    if (!sound.effect.empty()) soundManager->playEffect(sound.effect, sound.effectLoop);
}

}  // namespace tolven
