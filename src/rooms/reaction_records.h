#pragma once

#include <optional>
#include <string>

#include "platform/pixels.h"
#include "rooms/cases.h"
#include "scenario/ids.h"

// What the scenario says a reaction does. The few fields that nothing reads are still part of the
// scenario language, and are kept as they were written.

namespace tolven {

struct SpriteCase {
    std::string name;
    bool visible = false;
};

/// A sprite reaction's picture and offered item; also a sprite or an animation placed in a block.
struct ItemRecord {
    // Of a reaction. An offered item's picture in the room is the OK sprite.
    Cases<SpriteCase> sprite;
    std::optional<int> itemId;
    bool takeAtOnce = false;

    // Of a block's sprite or animation.
    Point location;
    bool visible = true;
    bool colourKeyed = false;
    std::optional<int> slideSteps;
    int slideDirection = 0;
    bool repeat = false;
    int delayCount = 0;
    int loopPauseMs = 0;
    bool removeAtEnd = false;

    // Unread.
    std::string isItemSpriteName;
    std::string notItemSpriteName;
    bool stateFlag = false;
    bool spriteSpare = false;
    bool itemSpare = false;
};

struct EventCase {
    std::string name;
    int delayMs = 0;

    /// The name "text" starts no event: the reaction only says its line.
    bool isTextOnly() const { return name == "text" || name == "TEXT"; }
    bool namesEvent() const { return !name.empty() && !isTextOnly(); }
};

using TextEventRecord = Cases<EventCase>;

struct JumpCase {
    std::string room;
    std::string block;
    std::string movie;
    int sceneDelayMs = 0;
    bool overlapOff = false;
    bool noFootstep = false;
};

using MovieJumpRecord = Cases<JumpCase>;

struct HeroCase {
    int trace = kNoId;
    bool tracePermanent = false;
    int status = kNoId;
    int toggleTrace = kNoId;  ///< Unread.
};

/// How a reaction changes the hero.
struct HeroSetRecord : Cases<HeroCase> {
    void apply(Case which) const;
};

struct SoundCase {
    bool bgmOff = false;
    std::string bgm;
    bool bgmLoop = false;
    std::string effectToStop;
    std::string effect;
    bool effectLoop = false;
};

/// What a reaction does to the music and the effects.
struct SoundData : Cases<SoundCase> {
    void apply(Case which) const;
};

}  // namespace tolven
