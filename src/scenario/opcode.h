#pragma once

namespace tolven {

/// The number that begins a record of the scenario or of a saved game. Beside it stands its
/// keyword in the scenario language, if it has one; the files themselves only hold the numbers.
enum class Opcode {
    // Structure: written with a leading '#', these open the objects that later records fill.
    Room = 49,       // ROOMNAME
    Block = 42,      // ROOMBLOCKNAME
    Rect = 40,       // ABLERECT
    Reaction = 38,   // RECTORDERLIST
    HeroSet = 16,    // HEROSET
    SoundData = 80,  // SOUNDDATA
    Control = 99,    // CONTROLDATA
    TimedControl = 126,
    RectConditionsEnd = 4,  // TEMPRECTCONDITIONEND
    ResetOrder = 88,
    ReactionEnd = 68,  // RECTPROCESSORDEREND
    SavedHero = 161,   // SAVEHEROSET
    FileEnd = 55,      // FILEEND

    // The hot spot.
    RectActive = 0,             // RECTACTIVE
    RectLocation = 39,          // RECTLOCATION
    RectActiveCondition = 45,   // TEMPRECTACTIVECONDITION
    RectExtinctCondition = 46,  // TEMPRECTEXTINCTCONDITION
    RectName = 47,              // RECTNAME

    // The reaction.
    OkDialogue = 1,               // CONFIRMDLG
    NotDialogue = 2,              // DENYDLG
    TraceCondition = 3,           // RECTCONDITION
    IconName = 8,                 // RECTICON
    ItemCondition = 9,            // RECTCONDITIONITEM
    ConnectionRectName = 48,      // CONECTIONRECTNAME
    ActiveTraceCondition = 56,    // ACTIVETRACECONDITION
    ConnectionRectActive = 59,    // CONECTIONRECTVISIBLE
    ActiveItemCondition = 60,     // ACTIVEITEMCONDITION
    ExtinctTraceCondition = 61,   // EXTINCTTRACECONDITION
    ExtinctItemCondition = 62,    // EXTINCTITEMCONDITION
    PrevRectExtinct = 63,         // PRVRECTEXTINCT
    Continue = 64,                // RECTCONTINUE
    CursorKind = 73,              // ICONKIND
    ClickCount = 81,              // MOUSECLICK
    ControlSpriteName = 82,       // CONTROLSPRITENAME
    ControlSpriteVisible = 83,    // CONTROLSPRITEVISIBLE
    OkDialogueRandom = 90,        // OKDLGRANDOM
    NotDialogueRandom = 91,       // NOTDLGRANDOM
    OkDialogueRepeat = 100,       // OKDLGREPEAT
    NotDialogueRepeat = 101,      // NOTDLGREPEAT
    ItemConditionReserved = 119,  // ITEMCONDITIONRESERVED
    ClickCountReload = 120,       // CLICKCONDITIONRESERVED
    StepSound = 123,              // STEPSOUND
    HoverDelay = 124,
    HoverRepeat = 125,
    NeedsFlashlight = 141,
    KeepFlashlight = 142,
    ReactionSpare = 145,
    OkExtraText = 146,
    NotExtraText = 147,
    RunsOnClick = 175,  // PROCESSCONTINUE
    FirstClickValue = 179,
    SecondClickValue = 180,

    // The reaction's change to the hero.
    OkToggleTrace = 6,       // TOGGLEHEROTRACE
    NotToggleTrace = 7,      // NOTTOGGLEHEROTRACE
    OkTrace = 10,            // HEROTRACE
    OkStatus = 11,           // HEROSTATUS
    OkTracePermanent = 12,   // HEROTRACEFOREVER
    NotTrace = 13,           // NOTHEROTRACE
    NotStatus = 14,          // NOTHEROSTATUS
    NotTracePermanent = 15,  // NOTHEROTRACEFOREVER

    // A sprite reaction.
    OfferedItem = 23,        // ITEMNAME
    NotItemSpriteName = 24,  // NOTITEMSPRITENAME
    IsItemSpriteName = 27,   // ISITEMSPRITENAME
    OkSpriteName = 84,       // OKSPRITENAME
    OkSpriteVisible = 85,    // OKSPRITEVISIBLE
    NotSpriteName = 86,      // NOTSPRITENAME
    NotSpriteVisible = 87,   // NOTSPRITEVISIBLE
    TakeAtOnce = 150,
    ItemSpare = 151,

    // An event reaction.
    OkEvent = 21,         // OKEVENTNAME
    NotEvent = 22,        // NOTEVENTNAME
    OkEventDelay = 114,   // EVENTOKDELAYCOUNT
    NotEventDelay = 115,  // EVENTNOTDELAYCOUNT

    // A jump.
    OkJumpRoom = 17,      // JUMPROOMNAME
    OkJumpBlock = 18,     // JUMPROOMBLOCKNAME
    NotJumpRoom = 19,     // NOTJUMPROOMNAME
    NotJumpBlock = 20,    // NOTJUMPROOMBLOCKNAME
    OkMovie = 44,         // R3DNAME
    NotMovie = 108,       // NOT3DNAME
    OkSceneDelay = 109,   // SCENEDELAYTIME
    NotSceneDelay = 110,  // SCENENOTDELAYTIME
    OkOverlapOff = 112,   // OKOVERLAPOFF
    NotOverlapOff = 113,  // NOTOVERLAPOFF
    OkNoFootstep = 155,
    NotNoFootstep = 156,

    // The reaction's sounds.
    OkEffect = 65,        // EFFECTNAME
    NotEffect = 66,       // NOTEFFECTNAME
    OkBgm = 74,           // BGMNAME
    NotBgm = 75,          // NOTBGMNAME
    OkBgmLoop = 76,       // BGMLOOP
    NotBgmLoop = 77,      // NOTBGMLOOP
    OkBgmOff = 78,        // BGMOFF
    NotBgmOff = 79,       // NOTBGMOFF
    OkEffectLoop = 106,   // EFFECTLOOP
    NotEffectLoop = 107,  // NOTEFFECTLOOP
    OkStopEffect = 153,
    NotStopEffect = 154,

    // The reaction's control entry.
    ControlRoom = 92,         // CONTROLROOM
    ControlBlock = 93,        // CONTROLROOMBLOCK
    ControlRect = 94,         // CONTROLROOMRECT
    ControlRectActive = 95,   // CONTROLROOMRECTVISIBLE
    ControlSprite = 96,       // CONTROLROOMSPRITE
    ControlSpriteShown = 97,  // CONTROLROOMSPRITEVISIBLE
    ControlEvent = 98,        // CONTROLROOMEVENT
    ControlTrace = 102,       // CONTROLROOMTRACE
    ControlDialogue = 103,    // CONTROLROOMDLG
    ControlNot = 116,         // CONTROLROOMBLOCKCONDITIONNOT

    // The block's timed control entry.
    TimedRoom = 127,
    TimedBlock = 128,
    TimedRect = 129,
    TimedRectActive = 130,
    TimedSprite = 131,
    TimedSpriteShown = 132,
    TimedEvent = 133,
    TimedTrace = 134,
    TimedDialogue = 135,
    TimedNot = 136,
    TimedDelay = 137,
    TimedSpare = 138,
    TimedTraceCondition = 139,

    // The block.
    AnimationName = 25,   // ANIMATIONNAME
    BlockSprite = 28,     // ROOMBLOCKSPRITENAMELIST
    BlockAnimation = 67,  // ROOMBLOCKANIMATIONNAME
    FlashlightAllowed = 140,
    FootstepSound = 148,
    AutoEventName = 165,      // AUTOEVENTNAME
    AutoEventTrace = 166,     // AUTOEVENTTRACE
    AutoDialogue = 167,       // AUTOEVENTDLG
    BlockEndSprite = 172,     // ROOMBLOCKENDSPRITE
    BlockEndAnimation = 173,  // ROOMBLOCKENDANIMATION

    // The block's sprite.
    SpriteLocation = 29,      // ROOMBLOCKSPRITELOCATION
    SpriteVisible = 30,       // ROOMBLOCKSPRITEVISIBLE
    SpriteColourKeyed = 104,  // SPRITEZEROCOLOR
    RemoveSprite = 117,       // REMOVESPRITE
    SpriteSlideCount = 122,   // SPRITEMOTIONCOUNT
    SpriteSpare = 144,
    SpriteSlideDirection = 152,

    // The block's animation.
    AnimationLocation = 26,      // ANIMATIONLOCATION
    AnimationRepeat = 57,        // ANIMATIONREPEAT
    AnimationVisible = 58,       // ANIMATIONVISIBLE
    AnimationColourKeyed = 105,  // ANIMATIONZEROCOLOR
    AnimationDelayCount = 111,   // ANIMATIONDELAYCOUNT
    RemoveAnimation = 118,       // REMOVEANIMATION
    AnimationState = 143,
    AnimationLoopPause = 149,

    // A saved game: time, place, sound and interface.
    PlayHours = 157,        // PLAYHOUR
    PlayMinutes = 158,      // PLAYMINUTE
    SavedRoom = 159,        // SAVECURROOMNAME
    SavedBlock = 160,       // SAVECURROOMBLOCKNAME
    SavedBgm = 176,         // ISPLAYINGBGM
    SavedBgmLooping = 177,  // ISPLAYINGBGMLOOPING
    SavedStepSound = 178,
    SavedDocument = 181,
    SavedFlashlight = 182,
    SavedChewing = 183,
    SavedCountdown = 184,

    // A saved game: the hero.
    SavedTrace = 162,   // SAVEHEROTRACE
    SavedItem = 163,    // SAVEHEROITEM
    SavedStatus = 164,  // SAVEHEROSTATUS
    ItemConditionMet = 187,
    SpareValue = 188,
    ProcessDone = 190,
    OkDialogueDone = 191,
    NotDialogueDone = 193,
    OkProcessText = 195,
    OkProcessTextKey = 196,
    NotProcessText = 197,
    HeroRectActive = 199,
    HeroRectKey = 200,
    SpareKey = 214,
    NotProcessTextKey = 215,
    BlockState = 216,

    // A saved game: one block's changes.
    PendingDialogue = 202,
    PendingEventKey = 203,
    PendingEvent = 204,
    StateSpriteKey = 207,
    StateSpriteVisible = 208,
    StateMarkedSprite = 209,
    StateRectKey = 210,
    StateRectActive = 211,
    StateClickedKey = 212,
    StateClicked = 213,

    // A saved game: where an item of the bag was taken.
    ItemRoom = 168,    // ITEMROOMNAME
    ItemBlock = 169,   // ITEMROOMBLOCKNAME
    ItemSprite = 170,  // ITEMSPRITE
    ItemRectId = 174,  // ITEMRECTID

    // Keywords of the scenario language whose records do nothing.
    ConnectionRect = 5,        // CONECTIONRECT
    BlockSpriteItem = 31,      // ROOMBLOCKSPRITEITEM
    LooseSpriteLocation = 32,  // SPRITELOCATION
    RoomStart = 51,            // ROOMSTART
    BlockStart = 52,           // ROOMBLOCKSTART
    BlockEnd = 53,             // ROOMBLOCKEND
    RoomEnd = 54,              // ROOMEND
    RectEnd = 69,              // ABLERECTEND
    BlockSpriteList = 70,      // ROOMBLOCKSPRITELIST
    DataTrue = 71,             // DATATRUE
    DataFalse = 72,            // DATAFALSE
    SpriteMotion = 121,        // SPRITEMOTION
    ItemAnimation = 171,       // ITEMANIMATION
};

}  // namespace tolven
