#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/global.h"
#include "media/sound_channel.h"

namespace tolven {

enum class Channel { Music, Effects };

/// The click of a hand in the house, where the thing itself makes no sound.
constexpr std::string_view kClickSound = "Eclick";

/// Everything the player hears outside the movies: one piece of music, and any number of effects.
class SoundManager {
public:
    /// On the music channel the name becomes the current music, but the old one is not stopped.
    void playSound(Channel channel, std::string_view name, bool looping = false);
    /// On the music channel it is the current music that stops, whatever the name.
    void stopSound(Channel channel, std::string_view name);
    /// Also frees every wave and forgets the current music.
    void stopAllSounds();

    /// Switches the music. Does nothing, and answers false, when the name is current already.
    bool playBgm(std::string_view name, bool looping);
    /// The music stays current, so `playBgm` will not start it again.
    void stopBgm();
    /// Lets the next `playBgm` start whatever it is given.
    void forgetBgm() { currentMusicName_.clear(); }
    std::string currentMusicName() const { return currentMusicName_; }
    bool isMusicLooping() const { return musicLooping_; }

    void playEffect(std::string_view name, bool looping = false);
    /// None when the effect has not been played since all sounds were last stopped.
    std::optional<bool> isEffectPlaying(std::string_view name) const;

    /// In hundredths of a decibel, 0 being full. Counts at once, also for what is playing.
    void setVolume(int volume);

private:
    /// The quietest that the options offer.
    static constexpr int kStartVolume = -1000;

    int volume_ = kStartVolume;
    std::string currentMusicName_;
    bool musicLooping_ = false;
    std::optional<SoundChannel> music_;
    SoundChannel effects_;
};

extern Global<SoundManager> soundManager;

}  // namespace tolven
