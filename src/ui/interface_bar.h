#pragma once

#include <optional>
#include <string_view>

#include "core/global.h"
#include "media/display_object.h"
#include "platform/platform.h"
#include "ui/bag_animation.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// The two yes/no boxes: for what a hot spot offers, and for the item window's use and drop.
enum class ConfirmKind { PickUp, ItemWindow };

/// The strip below the room: the bag, the documents, the flashlight, and the portrait as the mouth
/// for the chewing gum. It also takes the answers to the play screen's questions.
class InterfaceBar {
public:
    // The bar and its icons (interface_bar.cpp).

    /// An empty picture in the place of any of that name, placed as its name demands.
    DisplayObject& addSprite(std::string_view name);
    BagAnimation& createBagAnimation();
    BagAnimation& bagAnimation() { return bag_; }

    void update();
    void draw();
    /// For the end of a play.
    void reset();

    /// Does nothing while the bag is opening or closing.
    void toggleBag();
    void showDocumentIcon();
    /// Once for each rendered frame in which the dialogue waits to be turned. True on the click.
    bool blinkNextMark();

    void obtainFlashlight();
    void setFlashlightLit(bool lit);
    bool isFlashlightOwned() const { return play_.flashlightOwned; }
    bool isFlashlightLit() const { return play_.flashlightLit; }

    // The yes/no boxes (interface_bar_questions.cpp).

    void openConfirm(ConfirmKind kind);
    /// A dark room is copied over the item window's box, which then has to be drawn again.
    void drawConfirmOverFlashlight();

    // The chewing gum (interface_bar_gum.cpp).

    bool isChewing() const { return play_.chewing; }
    /// For how many milliseconds the gum had been chewed when the player last looked.
    int chewingElapsed() const { return play_.chewedMs; }
    /// For a saved game.
    void resumeChewing(int elapsedMs);

private:
    enum class Area { Bag, Documents, Portrait };

    /// What the end of a play wipes.
    struct Play {
        std::optional<ConfirmKind> question;
        bool documentsExist = false;
        bool flashlightOwned = false;
        bool flashlightLit = false;

        bool chewing = false;
        Tick chewingStart = 0;
        int chewedMs = 0;
        int chewedBeforeLoadMs = 0;
    };

    DisplayObject* findSprite(std::string_view name) { return sprites_.findSprite(name); }
    static std::optional<Area> hitTest(Point pointer);
    void reclaimFromRoomPlay();
    void onClick(Area area);
    void openDocuments() const;
    void showIcons();

    void awaitAnswer();
    static void askPickUpAgain();
    void hideHighlights();
    void closeConfirm();
    static void answerPickUp(bool yes);
    static void answerItemWindow(bool yes);

    void onPortraitClick();
    void takeGum();
    void beginChewing();
    void checkOnGum();
    void takeChewedGum();

    SpriteSheet sprites_;
    BagAnimation bag_;
    Play play_;
    int nextMarkFrames_ = 0;
};

extern Global<InterfaceBar> interfaceBar;

}  // namespace tolven
