/*
 * Turns a Film into an AVI and holds the timing and camera helpers that the films share. aviOf
 * evens out the sound and has encodeAvi ask frameOf for each picture, which layers the film's own
 * painting, the captions and the fade to black, in that order.
 */
#include "movies/film.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "paint/easing.h"

namespace tolven::movies {
namespace {

constexpr double kFadeSeconds = 0.35;
/// The game's volume setting, which starts 10 dB down, does not reach the movies.
constexpr double kSoundPeak = 0.25;

void paintCaption(Canvas& frame, std::string_view text, double opacity) {
    constexpr Lettering kLettering{16, Typeface::SerifBold, Align::Centre};
    const Box band{0, frame.box().height - 52, frame.box().width, 52};
    frame.fill(rectangle(band), topToBottom(band, kClear, kBlack.faded(0.9 * opacity)));
    frame.text(text, band.at(0.5, 0.74) + Vec{1, 1}, kLettering, kBlack.faded(opacity));
    frame.text(text, band.at(0.5, 0.74), kLettering, rgb(0xF4ECD8, opacity));
}

Canvas frameOf(const Film& film, double time) {
    Canvas frame(kFrameSize, kBlack);
    film.paint(frame, time);
    for (const auto& [spell, text] : film.captions) {
        if (const double opacity = spell.presence(time); opacity > 0) {
            paintCaption(frame, text, opacity);
        }
    }
    // Ends one frame early, because the last frame of an 8-second film is painted at 7.95 seconds
    // and should already be black.
    const Spell shown{0, film.seconds - 1.0 / kFramesPerSecond};
    frame.paint(kBlack.faded(1 - shown.presence(time)));
    return frame;
}

}  // namespace

// The two ends must differ, as their distance is the divisor.
double Spell::progress(double time) const {
    return eased(std::clamp((time - from) / (to - from), 0.0, 1.0));
}

// One ramp up minus one ramp down. A spell from 0.3 to 3.3 rises until 0.65 and falls from 2.95;
// one shorter than 0.7 seconds never reaches 1.
double Spell::presence(double time) const {
    return Spell{from, from + kFadeSeconds}.progress(time) -
           Spell{to - kFadeSeconds, to}.progress(time);
}

std::string aviOf(const Film& film) {
    const sounds::Sound sound = film.sound.lasting(film.seconds).faded(0.01, 2 * kFadeSeconds);
    return encodeAvi([&](double time) { return frameOf(film, time); },
                     sound.withPeak(kSoundPeak).pcm(), sounds::kSampleRate);
}

Still still(Canvas canvas) {
    // Painters are kept in std::function, which must be copyable; copies of them share this one
    // picture.
    return std::make_shared<const Canvas>(std::move(canvas));
}

void show(Canvas& frame, const Still& picture, double zoom, Vec focus) {
    // Compares widths only, hence the need for the same shape. A picture 720 wide is drawn at two
    // thirds in a frame 480 wide.
    const double fit = frame.box().width / picture->box().width;
    const auto magnified = frame.scope().move(frame.box().at(focus.x, focus.y)).scale(zoom * fit);
    frame.draw(*picture, picture->box().at(focus.x, focus.y) * -1);
}

double flashAt(double moment, double time) {
    // Halves about every 0.1 seconds.
    return time < moment ? 0 : std::exp(7 * (moment - time));
}

}  // namespace tolven::movies
