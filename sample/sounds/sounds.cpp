/*
 * Fills the game folder with the WAV files for music and effects. A fixed table pairs each name
 * with a function that makes the sound and the peak it is scaled to, and addSounds goes through it
 * row by row. The story asks for these sounds by the bare name, such as "Etake" or "Scellar", so a
 * name changed here must change there too.
 */
#include "sounds/sounds.h"

#include <string>

#include "sounds/effects.h"
#include "sounds/music.h"
#include "writers/wave_writer.h"

namespace tolven {
namespace {

using namespace sounds;

struct Recording {
    std::string_view name;
    Sound (*make)();
    double peak;
};

// The peaks leave room for music and an effect to sound together at full volume.
constexpr double kMusic = 0.32;
constexpr double kSoft = 0.3;
constexpr double kPlain = 0.5;
// Together with kMusic this makes 0.32 + 0.68 = 1.0, exactly full scale, so neither can be raised
// without lowering the other.
constexpr double kLoud = 0.68;

// Two names may share one maker, as "Eclick3" and "buttonclick" do. Makers take no arguments, so
// those with a length are wrapped in a lambda.
constexpr Recording kRecordings[] = {
    {"bgmop", titleMusic, kPlain},
    {"Smainhall-2", hallMusic, kMusic},
    {"Scellar", cellarMusic, kMusic},
    {"Schapel", chapelMusic, kMusic},
    {"Sdepths", depthsMusic, kMusic},

    {"Eclick", tap, kPlain},
    {"Eclick3", latch, kPlain},
    {"inter1", lowTick, kSoft},
    {"inter2", highTick, kSoft},
    {"startmenu", shimmer, kSoft},
    {"start", toll, kPlain},

    {"Efootstep", footsteps, kPlain},
    {"Estonestep", stoneFootsteps, kPlain},
    {"Edoor", door, kPlain},
    {"Elocked", rattle, kPlain},
    {"Eunlock", unlock, kPlain},
    {"Eknock", knocks, kLoud},
    {"Edrawer", drawer, kPlain},
    {"Etake", pickUp, kPlain},
    {"Epaper", paper, kPlain},
    {"Ecuckoo", cuckoo, kSoft},
    {"Ethunder", thunder, kLoud},
    {"Ewhisper", whisper, kPlain},
    {"Esteam", [] { return steam(1.5); }, kPlain},
    {"Erumble", [] { return rumble(2.5); }, kLoud},
    {"Echime", chime, kPlain},
    {"Eenter2", dizziness, kPlain},

    {"Ebottlein", bottleIn, kPlain},
    {"Ebottleout", bottleOut, kPlain},
    {"Epuzzleok", solved, kPlain},
    {"button", beep, kSoft},
    {"buttonok", accepted, kSoft},
    {"Enoallow", refused, kSoft},
    {"buttonclick", latch, kPlain},
    {"draweropen3", drawer, kPlain},
    {"blockpuzzle", blockSet, kPlain},
    {"Esdoor", heavyDoor, kLoud},
    {"candle", flame, kPlain},
    {"EAxe", axeSwing, kLoud},
    {"Fireshot", gunshot, kLoud},
    {"Ehurt", wound, kLoud},
};

}  // namespace

void addSounds(GameFolder& folder) {
    for (const auto& [name, make, peak] : kRecordings) {
        folder["sounddata/" + std::string(name) + ".wav"] =
            waveFile(kSampleRate, make().withPeak(peak).pcm());
    }
}

}  // namespace tolven
