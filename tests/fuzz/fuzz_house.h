#pragma once

#include <string_view>

#include "media/rect.h"
#include "support/shared_folder.h"

namespace tolven {

/// A house with one of everything that the data files can say, and with hardly any pixels, so that
/// a game of it starts in a moment.
const SharedFolder& fuzzHouse();

/// All its hot spots lie on a grid whose cells are named 'a' to 'z'.
constexpr Bounds cell(char letter) {
    constexpr int kColumns = 7;
    constexpr int kSide = 90;
    const int left = (letter - 'a') % kColumns * kSide;
    const int top = (letter - 'a') / kColumns * kSide;
    return {left, top, left + kSide, top + kSide};
}

/// Walks that between them try everything in the house, in the moves that `FuzzPlay` knows.
constexpr std::string_view kTours[] = {
    "aa.aa.a.a.aa",       // Lines of several pages.
    "b.bcYB.UJ.b.a",      // The locked door.
    "cYB.UJ.!!!a.a",      // An item in the hand.
    "cNcYdB.V.C>C.>V!",   // Combining.
    "cYB.XJ!.cY",         // Dropping.
    "eB.UJ.f.!b.b!dB.U",  // The flashlight.
    "gDP)(!!",            // A paper.
    "hhhDQ)(!R)(!T)!!",   // The other documents.
    "iB.UJ.F.FwF.F",      // The gum.
    "j..w.jw",
    "k..w",
    "l.l.",
    "m.mww.m.m",
    "n.w",
    "pp.wpw",
    "t.abc!",
    "u.ww",
    "y.",         // Events.
    "qs.sf..wa",  // Changes to other blocks.
    "z~r.w.r",    // Hovering.
    "wx.a.qx.a",  // Timed changes.
    "v",          // A room that is on no disc.
    "ocYqB.MS1!L1.b",
    "dB.MZ0z",
    "x.j..wB.MS1!K",  // The menus.
};

}  // namespace tolven
