#pragma once

namespace tolven {

/// What the menu screens do in a pass: run a page, or carry out what was chosen on one.
enum class MenuScreenState {
    SystemMenu = 2,
    Save = 3,
    LoadFromTitle = 4,
    Load = 5,
    NewGame = 7,
    Options = 9,
    Exit = 10,
    BackToGame = 12,
    QuitToTitle = 13,
    Title = 14,
};

}  // namespace tolven
