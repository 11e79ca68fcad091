#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "support/faults.h"

namespace tolven {

/// A window with keys that the test holds, and message boxes that close by themselves.
class TestWindow : public Window {
public:
    explicit TestWindow(Faults& faults) : faults_(faults) {}

    void holdKey(Key key) { keysDown_.insert(key); }
    void releaseKey(Key key) { keysDown_.erase(key); }
    /// As when the player closes the window or the program is told to end.
    void requestClose();
    /// Forgets the window, its messages, the keys and the close request.
    void reset();

    bool exists() const { return exists_; }
    bool systemCursorHidden() const { return systemCursorHidden_; }
    const std::string& className() const { return className_; }
    const std::string& title() const { return title_; }
    std::vector<std::string> messageBoxTexts() const;

    std::vector<MessageBox> messageBoxes;

    bool registerClass(std::string_view className) override;
    bool create(std::string_view title) override;
    void destroy() override;
    std::optional<WindowMessage> takeMessage() override;
    void post(WindowMessage message) override { messages_.push_back(message); }
    void hideSystemCursor() override { systemCursorHidden_ = true; }
    bool takeKeyDown(Key key) override { return keysDown_.contains(key); }
    bool closeRequested() override { return closeRequested_; }
    void showMessageBox(const MessageBox& box) override;

private:
    Faults& faults_;
    std::string className_;
    std::string title_;
    bool exists_ = false;
    bool systemCursorHidden_ = false;
    bool closeRequested_ = false;
    std::deque<WindowMessage> messages_;
    std::set<Key> keysDown_;
};

}  // namespace tolven
