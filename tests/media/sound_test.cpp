/*
 * Plays effects, music and the CD on a test machine whose clock the tests advance, and checks what
 * is heard, logged and read. The fixture writes its waves before SetUp() opens the devices, then
 * clears the records so that the writing leaves no trace in them. Effects are kept by name once
 * loaded; music has a single current name, which decides whether a new request does anything.
 */
#include "media/cd_audio.h"
#include "media/media_fixture.h"
#include "media/sound_manager.h"
#include "writers/wave_writer.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Sounds : public StartedMedia {
protected:
    Sounds() {
        // 1000 samples at 1000 a second, each 0x80, the silent middle of 8-bit sound: the wave
        // lasts 1000 ms, which the clock steps below rely on.
        const std::string oneSecond = waveFile({1, 1000, 8}, std::string(1000, '\x80'));
        for (const std::string name : {"Eclick", "Edoor", "hall", "cellar"}) {
            machine.files().put("sounddata/" + name + ".wav", oneSecond);
        }
        // Cut off within the samples that its header still promises.
        machine.files().put("sounddata/Ecut.wav", oneSecond.substr(0, 500));
        machine.clearRecords();
    }

    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const PlayedSound& sound : audio.playing()) names.push_back(sound.name);
        return names;
    }

    TestAudio& audio = machine.audio();
};

TEST_F(Sounds, AnEffectPlayedAgainStartsOverWithoutBeingReadAgain) {
    // No value means that the effect was never asked for; a finished one gives false instead.
    EXPECT_EQ(soundManager->isEffectPlaying("Eclick"), std::nullopt);
    soundManager->playEffect("Eclick", true);
    // 1600 ms is 600 into the second pass of the loop. The replay must start at 0 and without
    // looping to end at exactly 1000, not after the 400 that were left.
    machine.clock().advance(1600);
    soundManager->playSound(Channel::Effects, "Eclick");
    machine.clock().advance(999);
    EXPECT_EQ(soundManager->isEffectPlaying("Eclick"), true);
    machine.clock().advance(1);
    EXPECT_EQ(soundManager->isEffectPlaying("Eclick"), false);
    EXPECT_THAT(machine.files().opened, ElementsAre("sounddata/Eclick.wav"));
}

TEST_F(Sounds, AnEffectIsStoppedByNameAndTheEmptyNameMeansTheFirst) {
    soundManager->playEffect("Edoor");
    soundManager->playEffect("Eclick");
    soundManager->stopSound(Channel::Effects, "Enone");
    // First does not mean oldest here: Edoor was played before Eclick and is the one that goes on.
    soundManager->stopSound(Channel::Effects, "");
    EXPECT_THAT(heard(), ElementsAre("Edoor"));
    soundManager->stopSound(Channel::Effects, "Edoor");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sounds, MusicSwitchesOnlyToAnotherName) {
    EXPECT_TRUE(soundManager->playBgm("hall", true));
    EXPECT_FALSE(soundManager->playBgm("hall", false));
    // The refused request did not change the loop setting either.
    EXPECT_TRUE(soundManager->isMusicLooping());
    EXPECT_TRUE(soundManager->playBgm("cellar", false));
    EXPECT_THAT(heard(), ElementsAre("cellar"));
    EXPECT_EQ(soundManager->currentMusicName(), "cellar");

    EXPECT_TRUE(soundManager->playBgm("", false));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(machine.logLines, IsEmpty());
}

TEST_F(Sounds, StoppedMusicStaysCurrentUntilItIsForgotten) {
    soundManager->stopSound(Channel::Music, "hall");
    EXPECT_EQ(machine.cdPlayer().stops(), 0);

    soundManager->playBgm("hall", true);
    // Counted from here, so that the check does not depend on what playBgm() itself did to the CD.
    const int cdStops = machine.cdPlayer().stops();
    soundManager->stopSound(Channel::Music, "any name");
    EXPECT_EQ(machine.cdPlayer().stops(), cdStops + 1);
    EXPECT_FALSE(soundManager->playBgm("hall", true));
    EXPECT_THAT(heard(), IsEmpty());

    soundManager->forgetBgm();
    EXPECT_TRUE(soundManager->playBgm("hall", true));
    EXPECT_THAT(heard(), ElementsAre("hall"));
}

TEST_F(Sounds, StoppingAllFreesEveryWave) {
    soundManager->playBgm("hall", true);
    soundManager->playEffect("Eclick", true);
    soundManager->stopAllSounds();
    EXPECT_EQ(audio.buffersAlive(), 0);
    EXPECT_EQ(soundManager->currentMusicName(), "");
    EXPECT_TRUE(soundManager->isMusicLooping());
}

TEST_F(Sounds, TheVolumeReachesWhatPlaysAndWhatComesLater) {
    soundManager->playBgm("hall", true);
    soundManager->playEffect("Edoor");
    // The unit is a hundredth of a decibel, so the volume at the start is 10 dB below full.
    EXPECT_EQ(audio.played.front().volume, -1000);
    soundManager->setVolume(-200);
    soundManager->playEffect("Eclick");
    EXPECT_THAT(audio.playing(),
                ElementsAre(PlayedSound{"hall", true, -200}, PlayedSound{"Edoor", false, -200},
                            PlayedSound{"Eclick", false, -200}));
}

TEST_F(Sounds, AMissingOrDamagedWaveIsSilentAndLoggedOnce) {
    // Four requests give three notes, as the second Ecut finds the failure remembered. The last
    // path would reach a wave that exists, yet it is refused for climbing out of the folder.
    for (const char* name : {"Ecut", "Egone", "Ecut", "..\\sounddata\\Eclick"}) {
        soundManager->playEffect(name);
        EXPECT_EQ(soundManager->isEffectPlaying(name), false);
    }
    EXPECT_THAT(machine.logLines,
                ElementsAre(HasSubstr("Ecut.wav"), HasSubstr("Egone.wav"), HasSubstr("..")));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Sounds, AReadThatFailsInTheSamplesLeavesItsOwnNote) {
    machine.files().failOperation(3);  // After the opening and the header.
    soundManager->playEffect("Eclick");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(machine.logLines,
                ElementsAre("sounddata\\Eclick.wav: Data1 : 0, dwdata: 1000, fp: 0"));
}

TEST_F(Sounds, ALostBufferIsRestoredBeforeItPlays) {
    soundManager->playEffect("Eclick");
    audio.loseBuffers();
    machine.faults().fail(Call::RestoreBuffer, {.times = 1});
    soundManager->playEffect("Eclick");
    // The failed restore costs only this one play; the next tries again.
    EXPECT_THAT(heard(), IsEmpty());
    soundManager->playEffect("Eclick");
    EXPECT_THAT(heard(), ElementsAre("Eclick"));
}

using CdAudioStart = UnstartedMedia;

TEST_F(CdAudioStart, APlayerThatCannotCountInTracksIsClosedAndLeftAlone) {
    machine.faults().fail(Call::UseTrackTime);
    cdAudio->open();
    // This must not reach the player, which open() has closed after the failure.
    cdAudio->stop();
    EXPECT_FALSE(machine.cdPlayer().isOpen());
    EXPECT_EQ(machine.cdPlayer().stops(), 0);
}

}  // namespace
}  // namespace tolven
