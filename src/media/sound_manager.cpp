/*
 * Splits sounds between a music channel, made when music is first played, and an effects channel,
 * with one volume for both. The current music's name links the calls: `playBgm` compares against
 * it, the stopping methods find the wave by it, and `stopAllSounds` clears it.
 */
#include "media/sound_manager.h"

#include "media/cd_audio.h"

namespace tolven {

Global<SoundManager> soundManager;

void SoundManager::playSound(Channel channel, std::string_view name, bool looping) {
    if (channel == Channel::Effects) return playEffect(name, looping);
    if (!music_) music_.emplace();
    currentMusicName_ = name;
    musicLooping_ = looping;
    music_->play(currentMusicName_, volume_, looping);
}

void SoundManager::stopSound(Channel channel, std::string_view name) {
    if (channel == Channel::Effects) {
        effects_.stop(name);
    } else if (music_) {
        cdAudio->stop();
        music_->stop(currentMusicName_);
    }
}

void SoundManager::stopAllSounds() {
    effects_.releaseAll();
    if (music_) music_->releaseAll();
    music_.reset();
    forgetBgm();
}

bool SoundManager::playBgm(std::string_view name, bool looping) {
    if (name == currentMusicName_) return false;
    // This has to come before `playSound`, which overwrites the name by which the old music is
    // found.
    stopBgm();
    playSound(Channel::Music, name, looping);
    return true;
}

void SoundManager::stopBgm() {
    if (music_ && !currentMusicName_.empty()) music_->stop(currentMusicName_);
    cdAudio->stop();
}

void SoundManager::playEffect(std::string_view name, bool looping) {
    effects_.play(name, volume_, looping);
}

std::optional<bool> SoundManager::isEffectPlaying(std::string_view name) const {
    return effects_.isPlaying(name);
}

void SoundManager::setVolume(int volume) {
    // Kept as well as passed on, because a wave that is read later takes its volume from here.
    volume_ = volume;
    if (music_) music_->setVolume(volume);
    effects_.setVolume(volume);
}

}  // namespace tolven
