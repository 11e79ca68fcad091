/*
 * Mixes each effect afresh from instrument voices and filtered noise. Small helpers make the
 * recurring parts; a recipe joins them with add, giving each part a start in seconds and a gain,
 * and often closes in a room. Gains are only ratios within a recipe, because a later withPeak
 * rescales the whole mix, so they may exceed 1. Noise seeds are fixed, which makes a recipe come
 * out the same on every call.
 */
#include "sounds/effects.h"

#include <cmath>
#include <numbers>

#include "sounds/instruments.h"

namespace tolven::sounds {
namespace {

/// A puff of noise around one pitch.
Sound burst(double centre, double lifetime, unsigned seed) {
    // Seven lifetimes take the decay to e^-7, about 0.001, and the fade over the last of them
    // hides the cut. A lifetime of 0.004 gives a puff of 28 ms.
    return noise(lifetime * 7, seed)
        .bandPassed(centre, 0.8)
        .decaying(lifetime)
        .faded(0.001, lifetime)
        .withPeak(1);
}

Sound scrape(double seconds, double centre, double fromRate, double toRate) {
    // One train of slips feeds both bands, so the two resonances sound at the same instants, like
    // a single body. Trains with different seeds would drift apart.
    const Sound slips = friction(seconds, fromRate, toRate, 1);
    return slips.bandPassed(centre, 9)
        .add(slips.bandPassed(centre * 2.3, 12), 0, 0.7)
        .faded(seconds / 5, seconds / 4)
        .withPeak(1);
}

// The fades take 70% and 30% of the length and meet without a level stretch, so the noise is
// fullest at 0.7 of `seconds`.
Sound whoosh(double seconds, double from, double to) {
    return noise(seconds, 2).swept(from, to, 2).faded(seconds * 0.7, seconds * 0.3).withPeak(1);
}

// The peak is set before trimming because trimmed cuts at a fixed level of 0.01, which means a
// hundredth of the loudest sample only once the peak is 1.
Sound inSmallRoom(const Sound& sound) {
    return sound.inRoom(0.4, 0.3).withPeak(1).trimmed();
}

Sound inHall(const Sound& sound) {
    return sound.inRoom(1.4, 0.5).withPeak(1).trimmed();
}

/// Heel, then toe.
Sound step(double floorPitch, double solePitch) {
    return wood(floorPitch)
        .add(burst(solePitch, 0.012, 3), 0, 0.6)
        .add(wood(floorPitch * 1.3), 0.07, 0.35)
        .add(burst(solePitch * 1.5, 0.02, 4), 0.07, 0.2);
}

// The second foot lands 0.38 s later, lower and softer, so that the pair is not heard as one step
// repeated.
Sound twoSteps(double floorPitch, double solePitch) {
    return step(floorPitch, solePitch).add(step(floorPitch * 0.9, solePitch * 0.85), 0.38, 0.8);
}

// Equal ends make glide hold one pitch. The third harmonic gives the sine an edge, and the short
// fades keep its start and stop from clicking.
Sound tone(double seconds, double pitch) {
    return glide(seconds, pitch, pitch)
        .add(glide(seconds, 3 * pitch, 3 * pitch), 0, 0.2)
        .faded(0.004, 0.015)
        .withPeak(1);
}

/// An envelope that swings between 1 and 1 - depth.
auto waver(double period, double depth) {
    // At time 0 the cosine is 1 and the result 1 - depth; half a period later it is 1. A depth of
    // 0.5 thus swings between 0.5 and 1. The capture is by value, as the envelope outlives this
    // call.
    return [=](double time) {
        return 1 - depth * (1 + std::cos(2 * std::numbers::pi * time / period)) / 2;
    };
}

}  // namespace

Sound tap() {
    return wood(620).add(burst(2400, 0.004, 5), 0, 0.5).withPeak(1);
}

Sound latch() {
    return wood(1100).add(burst(3600, 0.003, 6), 0, 0.8).add(wood(780), 0.045, 0.7).withPeak(1);
}

Sound lowTick() {
    return glass(880).withPeak(1);
}

Sound highTick() {
    return glass(1319).withPeak(1);
}

Sound shimmer() {
    return inSmallRoom(tune(glass, 0.05, "A5 E6"));
}

Sound toll() {
    return inHall(bell(220).add(drum(70), 0, 0.8));
}

Sound footsteps() {
    return inSmallRoom(twoSteps(125, 700));
}

Sound stoneFootsteps() {
    return twoSteps(190, 1900).inRoom(0.9, 0.6).withPeak(1);
}

Sound door() {
    // Starting from an empty sound lets the latch have a gain too: add scales what it is given,
    // not what is already there.
    return inSmallRoom(Sound().add(latch(), 0, 0.7).add(scrape(0.9, 760, 55, 190), 0.15, 0.8));
}

Sound rattle() {
    Sound sound;
    // The metal's pitch follows the start time, from 820 Hz at 0 to 961 Hz at 0.47 s, so no two
    // hits ring alike.
    for (const double start : {0.0, 0.09, 0.3, 0.38, 0.47}) {
        sound.add(metal(820 + 300 * start), start, 0.5).add(wood(150), start);
    }
    return inSmallRoom(sound);
}

Sound unlock() {
    return inSmallRoom(scrape(0.22, 2100, 70, 40).add(latch(), 0.25).add(metal(410), 0.33, 0.8));
}

Sound knocks() {
    const Sound knock = wood(150).add(burst(420, 0.012, 19), 0, 0.7).add(drum(80), 0, 0.3);
    // add changes the sound it is called on, so the mix starts from a copy and `knock` stays a
    // single knock for the later adds.
    return Sound(knock)
        .add(knock, 0.27, 0.85)
        .add(knock, 0.54)
        .inRoom(0.5, 0.6)
        .withPeak(1)
        .trimmed();
}

Sound slam() {
    return inHall(drum(62).add(wood(105)).add(burst(500, 0.05, 7)).add(latch(), 0.05, 0.3));
}

// The wood strikes at 0.48 s, just before scrape and whoosh end at 0.5 s, so the stop follows the
// slide without a gap.
Sound drawer() {
    return inSmallRoom(
        scrape(0.5, 330, 40, 75).add(whoosh(0.5, 500, 900), 0, 0.5).add(wood(170), 0.48, 0.9));
}

Sound heavyDoor() {
    return inHall(scrape(1.7, 190, 24, 36)
                      .add(rumble(1.7), 0, 0.9)
                      .add(whoosh(1.7, 900, 600), 0, 0.3)
                      .add(drum(58), 1.6, 1.2));
}

Sound bottleIn() {
    return inSmallRoom(whoosh(0.35, 1800, 800).add(glass(1480), 0.34, 0.9).add(wood(240), 0.34));
}

Sound bottleOut() {
    return inSmallRoom(glass(1660).add(whoosh(0.35, 800, 2000), 0.03, 0.9));
}

Sound blockSet() {
    return inSmallRoom(
        scrape(0.14, 520, 90, 60).add(wood(200), 0.12, 1.5).add(metal(640), 0.13, 0.4));
}

Sound flame() {
    // The 80 ms fade-in takes the edge off the burst, and the 0 leaves its end alone. The friction
    // slows from 26 to 7 slips a second, sparse enough to be heard as single crackles.
    return inSmallRoom(Sound()
                           .add(whoosh(0.14, 2200, 4200), 0, 0.6)
                           .add(burst(380, 0.2, 8).faded(0.08, 0), 0.13)
                           .add(friction(0.9, 26, 7, 9).bandPassed(3000, 1).decaying(0.5), 0.2));
}

Sound pickUp() {
    return inSmallRoom(whoosh(0.1, 900, 2600).add(tune(glass, 0.07, "E5 B5"), 0.07));
}

Sound paper() {
    const Sound crackle = friction(0.45, 170, 60, 20).bandPassed(3800, 0.8).faded(0.1, 0.2);
    return whoosh(0.2, 1800, 4200).add(whoosh(0.22, 3600, 1500), 0.2).add(crackle).withPeak(1);
}

Sound cuckoo() {
    const auto pipe = [](double seconds, double pitch) {
        return glide(seconds, pitch, pitch * 0.98)
            .add(noise(seconds, 21).bandPassed(pitch * 2, 6), 0, 0.5)
            .faded(0.03, 0.08);
    };
    // Two notes a major third apart (698 / 554 is about 1.26), with 0.07 s between them. The call
    // lasts 0.52 s, so the one at 0.12 s is over before the next starts at 0.85 s.
    const Sound call = pipe(0.17, 698).add(pipe(0.28, 554), 0.24);
    return inSmallRoom(latch().add(call, 0.12).add(call, 0.85));
}

Sound beep() {
    return tone(0.07, 1175);
}

Sound accepted() {
    return inSmallRoom(tone(0.09, 1175).add(tone(0.2, 1568), 0.11).add(metal(330), 0.42));
}

Sound refused() {
    // 196 and 208 Hz beat twelve times a second, which makes the harshness; 588 Hz is the third
    // harmonic of the lower tone.
    const Sound buzz = tone(0.16, 196).add(tone(0.16, 208)).add(tone(0.16, 588), 0, 0.3);
    return Sound(buzz).add(buzz, 0.21).withPeak(1);
}

Sound solved() {
    return inHall(tune(musicBox, 0.11, "A4 C#5 E5 A5"));
}

Sound chime() {
    return inHall(
        tune(musicBox, 0.09, "D5 A5 D6 F#6 A6").add(strings(2.2, "D4 F#4 A4 D5"), 0, 1.2));
}

Sound axeSwing() {
    // The blade lands as the figure's swing ends, thirteen steps of the scene after it began.
    constexpr double kLanding = 0.52;
    // The whoosh ends exactly where the three parts of the blow begin. They share kLanding, so
    // changing it moves swing and blow together.
    return inSmallRoom(whoosh(kLanding, 260, 1700)
                           .add(wood(140), kLanding, 1.2)
                           .add(drum(75), kLanding, 0.8)
                           .add(metal(1900), kLanding, 0.25));
}

Sound gunshot() {
    return inHall(burst(2200, 0.025, 10).add(burst(480, 0.07, 11)).add(drum(85), 0, 0.6));
}

Sound wound() {
    // At 150 falling to 92 slips a second the ticks merge into a hoarse pitch. Two bands cut from
    // the same train then act like the resonances of a mouth.
    const Sound throat = friction(0.32, 150, 92, 12);
    const Sound groan = throat.bandPassed(560, 7).add(throat.bandPassed(980, 8), 0, 0.6);
    return inSmallRoom(drum(80).add(groan.faded(0.03, 0.2).withPeak(1), 0.04));
}

Sound heartbeat() {
    return drum(68).add(drum(80), 0.24, 0.7).withPeak(1);
}

Sound whisper() {
    // whoosh has one seed, so these four sweeps filter the same noise; only their lengths and
    // bands set them apart.
    return inHall(whoosh(0.35, 5200, 4200)
                      .add(whoosh(0.5, 900, 1500), 0.3, 0.7)
                      .add(whoosh(0.25, 2800, 3400), 0.85, 0.8)
                      .add(whoosh(0.7, 1300, 600), 1.05, 0.6));
}

Sound thunder() {
    // The waver starts the rumble at half strength and the decay lowers it further, so it takes a
    // gain of 4 to carry on under the burst.
    return inHall(burst(900, 0.12, 13).add(rumble(3).shaped(waver(0.7, 0.5)).decaying(1.1), 0, 4));
}

Sound wind(double seconds) {
    // The layers swell every 3.7 and 5.3 s, periods that coincide again only after 196.1 s, so no
    // rhythm settles in. Both fades last 1 s, and a loop that asks for 1 s more than its length
    // gets an end that overlaps its start.
    return noise(seconds, 14)
        .swept(300, 480, 5)
        .shaped(waver(3.7, 0.7))
        .add(noise(seconds, 15).swept(760, 540, 9).shaped(waver(5.3, 0.9)), 0, 0.6)
        .faded(1, 1)
        .withPeak(1);
}

Sound rain(double seconds) {
    return noise(seconds, 16).bandPassed(2600, 0.5).faded(0.6, 0.6).withPeak(1);
}

Sound steam(double seconds) {
    return noise(seconds, 17).swept(4600, 3000, 1.2).faded(0.1, seconds / 2).withPeak(1);
}

Sound rumble(double seconds) {
    return noise(seconds, 18).lowPassed(140).faded(0.15, seconds / 3).withPeak(1);
}

Sound dizziness() {
    constexpr double kLength = 3;
    // Strings twice as long as the loop leave a second half to fold over their slow fade-in. The
    // waver's period of 0.25 s fits the loop twelve times and so stays in step through the fold.
    // The last heartbeat starts at 2 s and ends by 2.84 s, inside the loop.
    return strings(2 * kLength, "A3 Bb3 E4 Eb5")
        .shaped(waver(kLength / 12, 0.5))
        .add(Sound(heartbeat()).add(heartbeat(), 1).add(heartbeat(), 2), 0, 0.7)
        .looped(kLength)
        .withPeak(1);
}

}  // namespace tolven::sounds
