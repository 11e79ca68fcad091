#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/global.h"
#include "core/layer.h"

namespace tolven {

/// How bright the frozen room is kept behind the bag and the documents.
constexpr int kBackdropDimmed = 16;
constexpr int kBackdropOff = 31;

/// Writes two numbers as a clock shows them, in large red digits on the back buffer.
void drawClock(Point corner, int major, int minor);

/// Composes every frame from the room's layers and whatever the others say belongs over them.
class Screen {
public:
    void render();

    DisplayObject& addObject(LayerKey key, const std::string& name);
    DisplayObject* findObject(LayerKey key, const std::string& name);
    void setObjectVisible(LayerKey key, const std::string& name, bool visible);
    void removeLayer(LayerKey key) { layers_.erase(key); }
    void removeRoomLayers();

    /// Keeps the view as it is now, for the mosaic to dissolve.
    void captureLayersToComposition();
    /// Also after one that was cut short, the old view lingers for two frames.
    void startMosaicTransition();
    bool mosaicRunning() const { return blockers_.mosaicTransition; }
    /// Freezes and dims the room view, until the level is kBackdropOff again.
    void setBackdropLevel(int level);
    void setRoomRipple(bool rippling);
    void setDarkRoom(bool dark) { flags_.darkRoom = dark; }
    void setFlashlightLit(bool lit) { flags_.flashlightLit = lit; }

    void setItemWindowOverlay(bool shown) { flags_.itemWindowOverlay = shown; }
    void setDocumentOverlay(bool shown) { flags_.documentOverlay = shown; }
    void showPuzzleOverlay() { flags_.puzzleOverlay = true; }
    void hidePuzzleOverlay() { flags_.puzzleOverlay = false; }
    void setDiscPromptShown(bool shown) { discPromptShown_ = shown; }

    void showCountdown() { countdownShown_ = true; }
    void hideCountdown() { countdownShown_ = false; }
    void setCountdownRemaining(std::uint32_t milliseconds) { countdownRemainingMs_ = milliseconds; }
    std::uint32_t countdownRemaining() const { return countdownRemainingMs_; }

    // While the player can do nothing, the cursor is not drawn.
    void beginLoading() { blockers_.loading = true; }
    void endLoading() { blockers_.loading = false; }
    void setEventInFront() { blockers_.eventInFront = true; }
    void clearEventInFront() { blockers_.eventInFront = false; }
    void setDelayActive() { blockers_.delayActive = true; }
    void clearDelayActive() { blockers_.delayActive = false; }
    void setSceneHidesCursor(bool hides) { blockers_.sceneHidesCursor = hides; }
    void clearCursorBlockers() { blockers_ = {}; }

    /// For movies, which own the screen. The first frame afterwards is not presented.
    void suspendRendering(bool suspended);
    void skipNextPresent() { skipNextPresent_ = true; }

    /// Takes down every overlay and effect; the layers and the countdown stay.
    void resetFlags();
    /// Takes down the layers and the countdown too; only the disc prompt stays.
    void clear();

private:
    struct CursorBlockers {
        bool mosaicTransition = false;
        bool loading = false;
        bool eventInFront = false;
        bool rippleOn = false;
        bool delayActive = false;
        bool sceneHidesCursor = false;

        bool any() const { return *this != CursorBlockers{}; }
        friend bool operator==(const CursorBlockers&, const CursorBlockers&) = default;
    };

    struct Flags {
        bool renderingSuspended = false;
        bool itemWindowOverlay = false;
        bool documentOverlay = false;
        bool puzzleOverlay = false;
        bool darkRoom = false;
        bool flashlightLit = false;
        bool backdropPending = false;
        int backdropLevel = kBackdropOff;
    };

    bool backdropOn() const { return flags_.backdropLevel != kBackdropOff; }

    bool buttonsLieOverRoom() const;

    void drawFrontScreen();
    void drawPlayScreen();
    void drawLayer(Layer& layer) const;
    void drawBackdrop();
    void stepMosaicTransition();
    void endMosaicTransition();
    /// Dims the room and draws again all that lay over it. Like the play screen, it runs the
    /// message boxes and the cursor, which take the clicks that are meant for them.
    void updateDarkRoom();
    void drawCountdown() const;
    /// Also puts the held item away on a right click.
    void updateCursor();
    void present();

    std::map<LayerKey, Layer> layers_;
    CursorBlockers blockers_;
    Flags flags_;
    bool discPromptShown_ = false;
    bool countdownShown_ = false;
    bool skipNextPresent_ = false;
    std::uint32_t countdownRemainingMs_ = 0;
    int mosaicFrameCount_ = 0;
};

extern Global<Screen> screen;

}  // namespace tolven
