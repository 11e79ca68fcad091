/*
 * Builds the text lines of one event as a series of steps. The step methods all go through
 * `step()`, which parts a step from the one before and writes its kind as a number. No separator
 * follows a step until the next one begins, which is why `withSound()` can still add to it.
 */
#include "writers/event_builder.h"

#include <algorithm>
#include <utility>

namespace tolven {

EventBuilder::EventBuilder(HouseNames& names, std::string_view name) : name_(name) {
    lines_.key("EventName", names.events.id(name));
}

EventBuilder& EventBuilder::picture(std::string_view sprite, int milliseconds) {
    return step("picture", sprite, milliseconds);
}

EventBuilder& EventBuilder::movie(std::string_view name) {
    return step("movie", name);
}

EventBuilder& EventBuilder::scene(std::string_view name) {
    return step("scene", name);
}

EventBuilder& EventBuilder::animation(std::string_view name) {
    return step("animation", name);
}

EventBuilder& EventBuilder::sound(std::string_view effect) {
    return step("sound", effect);
}

EventBuilder& EventBuilder::waitForText() {
    return step("waitForText");
}

EventBuilder& EventBuilder::waitForTextThenIntro() {
    return step("intro");
}

EventBuilder& EventBuilder::reactionDelay() {
    return step("reactionDelay");
}

EventBuilder& EventBuilder::ripple(int milliseconds) {
    return step("ripple", {}, milliseconds);
}

EventBuilder& EventBuilder::countdown(int milliseconds) {
    return step("countdown", {}, milliseconds);
}

EventBuilder& EventBuilder::stopCountdown() {
    return step("countdownOff");
}

EventBuilder& EventBuilder::ending() {
    return step("ending");
}

// This name is missing from the table, so the search stops at its end and writes 12, one past the
// last kind.
EventBuilder& EventBuilder::unknownStep() {
    return step("unknown");
}

EventBuilder& EventBuilder::withSound(std::string_view effect) {
    lines_.key("EventSoundFileName", effect);
    return *this;
}

EventBuilder& EventBuilder::step(std::string_view kind, std::string_view argument,
                                 int milliseconds) {
    // `std::exchange` returns the old flag: false for the first step, which gets no separator, and
    // true from then on.
    if (std::exchange(hasStep_, true)) lines_.nextStep();
    // The kind's number is its index in the table, so "sound" gives 4.
    const auto id = std::ranges::find(kStepKindNames, kind) - std::begin(kStepKindNames);
    lines_.key("EventKind", static_cast<int>(id));
    if (!argument.empty()) lines_.key("EventFileName", argument);
    // Zero means that no delay was given, and the line is left out.
    if (milliseconds != 0) lines_.key("EventDelayTime", milliseconds);
    return *this;
}

}  // namespace tolven
