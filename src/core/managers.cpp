/*
 * Creates the managers and puts each behind its global name. A Lifetimes object holds one member
 * per manager, and a Managers object owns that set. Building the set makes the names usable one by
 * one in member order, and destroying it takes them away in reverse.
 */
#include "core/managers.h"

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/cd_audio.h"
#include "media/display_device.h"
#include "media/input_devices.h"
#include "media/movie_player.h"
#include "media/resource_loader.h"
#include "media/sound_device.h"
#include "media/sound_manager.h"
#include "puzzles/puzzle_dispatcher.h"
#include "puzzles/wine_rack_puzzle.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/cursor_images.h"
#include "ui/cursor_manager.h"
#include "ui/disc_prompt.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_name_table.h"
#include "ui/item_window.h"
#include "ui/menu_screen_manager.h"
#include "ui/message_box_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {

/// Member order is construction order. No constructor calls another manager.
struct Managers::Lifetimes {
    // Binds the machine first, so its name already stands while the managers are built and still
    // stands while they are destroyed.
    explicit Lifetimes(Platform& machine) : platform_(platform, machine) {}

    // A Binding and not a Lifetime, because the caller owns the machine and must keep it alive
    // longer than this set.
    Global<Platform>::Binding platform_;
    // Each initialiser hands over the global of nearly the same name, without the underscore. On
    // the way out the name turns null just before its manager is destroyed, so a destructor cannot
    // reach its own manager through it.
    Global<HeroState>::Lifetime heroState_{heroState};
    Global<DisplayDevice>::Lifetime displayDevice_{displayDevice};
    Global<CdAudio>::Lifetime cdAudio_{cdAudio};
    Global<SoundDevice>::Lifetime soundDevice_{soundDevice};
    Global<DocumentViewer>::Lifetime documentViewer_{documentViewer};
    Global<EventRunner>::Lifetime eventRunner_{eventRunner};
    Global<ResourceLoader>::Lifetime resourceLoader_{resourceLoader};
    Global<DiscPrompt>::Lifetime discPrompt_{discPrompt};
    Global<Screen>::Lifetime screen_{screen};
    Global<Game>::Lifetime game_{game};
    Global<PortraitPanel>::Lifetime portraitPanel_{portraitPanel};
    Global<InputDevices>::Lifetime inputDevices_{inputDevices};
    Global<InterfaceBar>::Lifetime interfaceBar_{interfaceBar};
    Global<ItemWindow>::Lifetime itemWindow_{itemWindow};
    Global<CursorImages>::Lifetime cursorImages_{cursorImages};
    Global<ItemNameTable>::Lifetime itemNameTable_{itemNameTable};
    Global<CursorManager>::Lifetime cursorManager_{cursorManager};
    Global<MoviePlayer>::Lifetime moviePlayer_{moviePlayer};
    Global<WineRackPuzzle>::Lifetime winePuzzle_{winePuzzle};
    Global<PuzzleDispatcher>::Lifetime puzzleDispatcher_{puzzleDispatcher};
    Global<World>::Lifetime world_{world};
    Global<MenuScreenManager>::Lifetime menuScreenManager_{menuScreenManager};
    Global<SoundManager>::Lifetime soundManager_{soundManager};
    Global<MessageBoxManager>::Lifetime messageBoxManager_{messageBoxManager};
    // Last in and so first out: when the set ends, the managers above are still there.
    Global<ItemEventDatabase>::Lifetime itemEventDatabase_{itemEventDatabase};
};

// One set at a time: a second would take over the global names, and its end would leave them null
// for the first.
Managers::Managers(Platform& machine) : lifetimes_(std::make_unique<Lifetimes>(machine)) {}

// Defaulted here because deleting Lifetimes needs its full definition, which the header does not
// have.
Managers::~Managers() = default;

}  // namespace tolven
