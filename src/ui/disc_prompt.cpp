/*
 * Shows one of two disc questions over a black screen and reports the player's answer. The caller
 * picks the question with show, then calls poll and draw in turn until an answer comes. Both
 * questions share one set of pictures, and a picture's visible flag decides whether it is drawn.
 */
#include "ui/disc_prompt.h"

#include "media/input_devices.h"
#include "ui/button.h"

namespace tolven {

Global<DiscPrompt> discPrompt;

namespace {

struct Question {
    std::string_view pictureName;
    Button<DiscAnswer> buttons[2];
};

// The pictures are named after the disc that is to come out.
constexpr Question kSecondDiscQuestion{
    "cd1",
    {{DiscAnswer::Ok, "", "cd1ok", {40, 254, 116, 310}},
     {DiscAnswer::Cancel, "", "cd1cancel", {172, 258, 320, 302}}}};
constexpr Question kFirstDiscQuestion{
    "cd2",
    {{DiscAnswer::Ok, "", "cd2ok", {340, 262, 416, 310}},
     {DiscAnswer::Cancel, "", "cd2cancel", {472, 260, 616, 306}}}};

constexpr Point kQuestionPosition{0, 146};

constexpr const Question& questionFor(bool secondDisc) {
    return secondDisc ? kSecondDiscQuestion : kFirstDiscQuestion;
}

}  // namespace

void DiscPrompt::build() {
    overlay_.createBlackSurface(kScreenSize);
}

void DiscPrompt::show(bool secondDisc) {
    secondDiscWanted_ = secondDisc;

    const Question& other = questionFor(!secondDisc);
    // The other question may still be visible from an earlier call, along with a lit button, so
    // all its pictures are hidden first.
    images_.setVisible(other.pictureName, false);
    for (const auto& button : other.buttons) images_.setVisible(button.hoverSpriteName, false);

    const Question& question = questionFor(secondDisc);
    images_.place(question.pictureName, kQuestionPosition);
    images_.setVisible(question.pictureName, true);
}

DiscAnswer DiscPrompt::poll() {
    // Runs on every poll, clicked or not, so the lit button follows the mouse. A click beside both
    // buttons gives None, just like no click.
    const DiscAnswer underMouse = hover();
    return inputDevices->leftClicked() ? underMouse : DiscAnswer::None;
}

DiscAnswer DiscPrompt::hover() {
    DiscAnswer underMouse = DiscAnswer::None;
    for (const auto& button : questionFor(secondDiscWanted_).buttons) {
        const bool hovered = button.contains(inputDevices->mousePosition());
        images_.place(button.hoverSpriteName, button.position());
        // Also hides the picture again once the mouse has left the button.
        images_.setVisible(button.hoverSpriteName, hovered);
        if (hovered) underMouse = button.code;
    }
    return underMouse;
}

void DiscPrompt::draw() {
    // The black surface goes first, or it would cover the question.
    overlay_.update();
    images_.drawVisible();
}

}  // namespace tolven
