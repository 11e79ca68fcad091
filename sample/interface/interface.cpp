/*
 * Runs each interface painter once and stores its result under a path in the game folder; only the
 * document pictures depend on the caller's data.
 */
#include "interface/interface.h"

#include "interface/screens.h"

namespace tolven {

void addInterface(GameFolder& folder, const Documents& documents) {
    using namespace interface;

    folder["Data/system.dat"] = menuPictures();
    folder["Data/system1.spr"] = discPromptPictures();
    folder["Data/mouse.dat"] = mouseAnimations();

    // Painted once and shared, so that the bar's pictures and the bag animation start from the
    // same background.
    const Canvas bar = barScreen();
    folder["Data/inter.dat"] = barPictures(bar);
    folder["Data/interani.dat"] = bagAnimation(bar);
    folder["Data/heani.dat"] = portraitAnimation();

    const Canvas bag = bagScreen();
    folder["Data/inv.dat"] = bagPictures(bag);
    folder["Data/item.spr"] = itemPictures(bag);
    folder["Data/itemcursor.dat"] = itemCursors();

    folder["Data/document.dat"] = chooserPictures();
    folder["Data/document.spr"] = documentPictures(documents);
}

}  // namespace tolven
