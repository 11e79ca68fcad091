#pragma once

#include <cstdint>
#include <string_view>

#include "support/player.h"
#include "support/scene_player.h"

namespace tolven {

/// Takes over the sample in whatever state it is, and gets out of it by pointer alone. It throws
/// when there is no way out, or when the game waits for it without showing a cursor.
class SoberPlayer {
public:
    SoberPlayer(Player& player, TestPlatform& machine) : player_(player), machine_(machine) {}

    /// To the room, with empty hands. False when the way leads to the title instead.
    bool recover();
    /// The same, and on to the system menu and back, unless a countdown bars it.
    bool recoverAndVisitMenu();
    /// Sits out a countdown that has less time left than this. True if there was one.
    bool givesUpWithin(std::uint32_t milliseconds);

private:
    bool roomIsFree() const;
    /// The chooser or a document.
    static bool documentsAreOpen();
    /// False at the title.
    bool leaveMenus();
    void backOut();
    void leaveScene();
    void expectCursor(std::string_view where);

    Player& player_;
    TestPlatform& machine_;
};

}  // namespace tolven
