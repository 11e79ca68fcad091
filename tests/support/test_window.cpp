/*
 * Imitates a window by a queue of messages and a few flags. Creating, destroying and closing post
 * messages, which the game takes out one by one, the oldest first.
 */
#include "support/test_window.h"

#include <utility>

#include "support/record.h"

namespace tolven {

void TestWindow::requestClose() {
    closeRequested_ = true;
    // The request shows both as a flag and as a message, and the flag stays set until reset().
    post(WindowMessage::Close);
}

void TestWindow::reset() {
    exists_ = false;
    systemCursorHidden_ = false;
    closeRequested_ = false;
    messages_.clear();
    keysDown_.clear();
}

std::vector<std::string> TestWindow::messageBoxTexts() const {
    std::vector<std::string> texts;
    texts.reserve(messageBoxes.size());
    for (const MessageBox& box : messageBoxes) texts.push_back(box.text);
    return texts;
}

bool TestWindow::registerClass(std::string_view className) {
    className_ = className;
    // The name is kept even when registration fails.
    return faults_.works(Call::RegisterClass);
}

bool TestWindow::create(std::string_view title) {
    if (!faults_.works(Call::CreateWindow)) return false;
    title_ = title;
    exists_ = true;
    post(WindowMessage::Create);
    post(WindowMessage::SetCursor);
    return true;
}

void TestWindow::destroy() {
    // Only a window that exists posts Destroy, so a second call does nothing.
    if (std::exchange(exists_, false)) post(WindowMessage::Destroy);
}

std::optional<WindowMessage> TestWindow::takeMessage() {
    if (messages_.empty()) return std::nullopt;
    const WindowMessage message = messages_.front();
    messages_.pop_front();
    return message;
}

void TestWindow::showMessageBox(const MessageBox& box) {
    addToRecord(messageBoxes, box);
}

}  // namespace tolven
