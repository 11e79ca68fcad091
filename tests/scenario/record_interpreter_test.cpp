/*
 * Feeds record texts to the world and checks which field each opcode changes. Structural records,
 * written with a #, open a room, block, hot spot, reaction or sub-record; plain records then fill
 * whatever is open. The tests therefore first open a target, keep a reference to it and send it
 * records one by one. The last tests cover numbering and records that come while their target is
 * missing.
 */
#include <type_traits>

#include "core/game.h"
#include "media/sound_manager.h"
#include "rooms/hero_state.h"
#include "scenario/hand_written_house.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"

// The opcodes are spelt as numbers here, because the numbers are what files hold.

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;

// The current room, block and hot spot carry over from one call to the next, while the numbering
// of hot spots and reactions starts again at 0 with each text.
void read(const std::string& records) {
    world->applyRecords(records);
}

// The value's type is not deduced, which lets callers pass a braced list such as {5, 6}; the field
// alone decides the type.
template <class Field>
void expectSets(const std::string& records, const Field& field,
                const std::type_identity_t<Field>& value) {
    // Without this check a record that does nothing would pass whenever the field held the value
    // from the start. It also means that a default has to differ from the value a test sends.
    EXPECT_NE(field, value) << "before " << records;
    read(records);
    EXPECT_EQ(field, value) << "after " << records;
}

// Starts each test inside an open hot spot: room H is number 0, block h19 is number 19, and #40
// opens the spot.
class Opcodes : public HandWrittenHouse {
protected:
    Opcodes() { read("#49:0;#42:19;#40;"); }

    // The script belongs to the world's current process. Once a test opens another reaction,
    // further records no longer reach the script returned here.
    static const ReactionScript& openReaction(const std::string& records) {
        read(records);
        return world->currentProcess()->script();
    }
};

TEST_F(Opcodes, OfAHotSpot) {
    const RoomRect& rect = *world->currentRect();
    // The numbers of record 39 may be parted by several blanks or a tab. Records 45, 46 and #4
    // stand here without a check of their own.
    read("47:door;0:2;39: 10  20\t30 40;45:1;46:2;#4;");

    EXPECT_EQ(rect.name(), "door");
    EXPECT_TRUE(rect.activeValue());
    EXPECT_TRUE(rect.contains({11, 21}) && rect.contains({29, 39}));
    // One point on each side of the rectangle 10, 20, 30, 40: the edges themselves are outside,
    // and the first points inside are one further in.
    for (const Point edge : {Point{10, 30}, {20, 20}, {30, 30}, {20, 40}}) {
        EXPECT_FALSE(rect.contains(edge));
    }
}

TEST_F(Opcodes, OfAnyReaction) {
    const ReactionScript& script = openReaction("#38:other;");
    // List fields grow with each record, so 5 and then 6 give both, whereas a plain field is
    // overwritten.
    expectSets("1:5;1:6;", script.lines.ok.dialogueIds, {5, 6});
    expectSets("2:5;", script.lines.notOk.dialogueIds, {5});
    expectSets("3:5;3:6;", script.traceConditions, {5, 6});
    expectSets("8:eye;", script.iconName, "eye");
    expectSets("9:5;", script.itemConditions, {5});
    // A name record is followed by its value. Just the first 59 after a 48 counts, so the 0 that
    // follows leaves the door at true; 82 and 83 work the same way below.
    expectSets("48:door;59:1;59:0;", script.connectionRects, {{"door", true}});
    expectSets("56:5;", script.activation.traces, {5});
    expectSets("60:5;", script.activation.items, {5});
    expectSets("61:5;", script.extinction.traces, {5});
    expectSets("62:5;", script.extinction.items, {5});
    expectSets("63:2;", script.prevRectExtinct, true);
    // Flags do not read their number alike: 2 counts as true for opcode 63 above but as false for
    // 64.
    expectSets("64:1;", script.isContinue, true);
    expectSets("64:2;", script.isContinue, false);
    expectSets("73:5;", script.cursorKind, 5);
    expectSets("82:key;83:0;83:1;", script.controlSprites, {{"key", false}});
    expectSets("90:1;", script.lines.ok.random, true);
    expectSets("91:1;", script.lines.notOk.random, true);
    expectSets("100:1;", script.lines.ok.repeat, true);
    expectSets("101:1;", script.lines.notOk.repeat, true);
    expectSets("119:1;", script.itemConditionReserved, true);
    expectSets("120:1;", script.clickCountReload, true);
    expectSets("123:5;", script.stepSound, 5);
    expectSets("124:5;", script.hoverDelayMs, 5);
    expectSets("125:1;", script.hoverRepeat, true);
    expectSets("141:1;", script.needsFlashlight, true);
    expectSets("142:1;", script.keepFlashlight, true);
    expectSets("145:1;", script.spare, true);
    expectSets("146:lips;", script.lines.ok.extraText, "lips");
    expectSets("147:lips;", script.lines.notOk.extraText, "lips");
    expectSets("175:0;", script.runsOnClick, false);
    expectSets("179:5;", script.firstClickValue, 5);
    expectSets("180:5;", script.secondClickValue, 5);

    // A count of 2 lets the first click pass without effect and reports true at the second.
    read("81:2;");
    EXPECT_FALSE(world->currentProcess()->countClick());
    EXPECT_TRUE(world->currentProcess()->countClick());
}

TEST_F(Opcodes, OfASpriteReaction) {
    // The kind opened by #38 decides which optional record exists; value() throws, and so fails
    // the test, if the kind did not bring it.
    const ItemRecord& item = openReaction("#38:SPRITE;").itemRecord.value();
    expectSets("23:2;", item.itemId, 2);
    expectSets("24:a;", item.notItemSpriteName, "a");
    expectSets("27:a;", item.isItemSpriteName, "a");
    expectSets("84:a;", item.sprite.ok.name, "a");
    expectSets("85:1;", item.sprite.ok.visible, true);
    expectSets("86:a;", item.sprite.notOk.name, "a");
    expectSets("87:1;", item.sprite.notOk.visible, true);
    // This flag becomes true even with the number 0, and 151 needs no number at all.
    expectSets("150:0;", item.takeAtOnce, true);
    expectSets("151;", item.itemSpare, true);
}

TEST_F(Opcodes, OfAnEventReaction) {
    const TextEventRecord& event = openReaction("#38:event;").textEventRecord.value();
    expectSets("21:1;", event.ok.name, "knock");
    expectSets("22:1;", event.notOk.name, "knock");
    expectSets("114:5;", event.ok.delayMs, 5);
    expectSets("115:5;", event.notOk.delayMs, 5);
    // Event numbers are looked up as names when they are read. Number 99 has none, so the name
    // "knock" set earlier gives way to an empty one.
    expectSets("21:99;", event.ok.name, "");
}

TEST_F(Opcodes, OfAJump) {
    const MovieJumpRecord& jump = openReaction("#38:JUMP;").movieJumpRecord.value();
    expectSets("17:1;", jump.ok.room, "C");
    expectSets("18:735;", jump.ok.block, "last");
    // A number without a room leaves the earlier room in place, unlike an unknown event, which
    // empties its name.
    expectSets("19:1;19:-5;", jump.notOk.room, "C");
    // Once 20:7 has set c7, the 735 no longer changes it, although opcode 18 accepts 735 as the
    // block "last".
    expectSets("20:7;20:735;", jump.notOk.block, "c7");
    expectSets("44:stairs;", jump.ok.movie, "stairs");
    expectSets("108:stairs;", jump.notOk.movie, "stairs");
    expectSets("109:5;", jump.ok.sceneDelayMs, 5);
    expectSets("110:5;", jump.notOk.sceneDelayMs, 5);
    expectSets("112:1;", jump.ok.overlapOff, true);
    expectSets("113:1;", jump.notOk.overlapOff, true);
    expectSets("155:1;", jump.ok.noFootstep, true);
    expectSets("156:1;", jump.notOk.noFootstep, true);
}

TEST_F(Opcodes, OfAChangeToTheHero) {
    // The kind jump brings no hero record by itself; #16 has to open one before records 6 to 15
    // have a place to go.
    const ReactionScript& script = openReaction("#38:jump;#16;");
    const HeroSetRecord& hero = script.heroSetRecord.value();
    expectSets("6:5;", hero.ok.toggleTrace, 5);
    expectSets("7:5;", hero.notOk.toggleTrace, 5);
    expectSets("10:5;", hero.ok.trace, 5);
    expectSets("11:5;", hero.ok.status, 5);
    expectSets("12:1;", hero.ok.tracePermanent, true);
    expectSets("13:5;", hero.notOk.trace, 5);
    expectSets("14:5;", hero.notOk.status, 5);
    expectSets("15:1;", hero.notOk.tracePermanent, true);

    // A second #16 starts an empty record, so the trace 5 from above must be gone.
    read("#16;");
    EXPECT_EQ(script.heroSetRecord->ok.trace, kNoId);
}

TEST_F(Opcodes, OfSounds) {
    // Sound data is opened by #80 and hangs on the reaction whatever its kind, here a sprite.
    const SoundData& sound = openReaction("#38:sprite;#80;").soundData.value();
    expectSets("65:E;", sound.ok.effect, "E");
    expectSets("66:E;", sound.notOk.effect, "E");
    expectSets("74:S;", sound.ok.bgm, "S");
    expectSets("75:S;", sound.notOk.bgm, "S");
    expectSets("76:1;", sound.ok.bgmLoop, true);
    expectSets("77:1;", sound.notOk.bgmLoop, true);
    expectSets("78:1;", sound.ok.bgmOff, true);
    expectSets("79:1;", sound.notOk.bgmOff, true);
    expectSets("106:1;", sound.ok.effectLoop, true);
    expectSets("107:1;", sound.notOk.effectLoop, true);
    expectSets("153:E;", sound.ok.effectToStop, "E");
    expectSets("154:E;", sound.notOk.effectToStop, "E");
}

TEST_F(Opcodes, OfAReactionsControlAndOfATimedOne) {
    // Two controls are opened because records must go to the latest, at(1). Both come before the
    // reference is taken, so the list no longer grows while it is in use. The timed control of
    // #126 belongs to the block and not to the reaction.
    const ReactionScript& script = openReaction("#38:EVENT;#99;#99;#126;");
    const ControlRoom& control = script.controls.at(1);
    const ControlRoom& timed = *world->currentBlock()->currentControl();
    expectSets("92:1;", control.roomName, "C");
    expectSets("93:7;", control.blockName, "c7");
    expectSets("94:door;95:1;", control.rectVisibility, {{"door", true}});
    expectSets("96:key;97:0;", control.spriteVisibility, {{"key", false}});
    expectSets("98:1;98:0;", control.events, {"knock", "ring"});
    expectSets("102:5;", control.traceId, 5);
    expectSets("103:5;", control.dialogueIds, {5});
    expectSets("116:1;", control.notFlag, true);

    expectSets("127:1;", timed.roomName, "C");
    expectSets("128:7;", timed.blockName, "c7");
    expectSets("129:door;130:1;", timed.rectVisibility, {{"door", true}});
    expectSets("131:key;132:0;", timed.spriteVisibility, {{"key", false}});
    expectSets("133:1;", timed.events, {"knock"});
    expectSets("134:5;", timed.traceId, 5);
    expectSets("135:5;", timed.dialogueIds, {5});
    expectSets("136:1;", timed.notFlag, true);
    expectSets("137:5;", timed.delayMs, 5);
    expectSets("138:1;", timed.spare, true);
    expectSets("139:5;", timed.conditionTraces, {5});

    // Opcode 135 wrote the same number to the timed control; it must not have landed here as a
    // second 5, nor may 103 have reached the first control.
    EXPECT_THAT(control.dialogueIds, ElementsAre(5));
    EXPECT_THAT(script.controls.front().dialogueIds, IsEmpty());
}

TEST_F(Opcodes, OfABlockAndItsPictures) {
    RoomBlock& block = *world->currentBlock();
    // Both 25 and 67 open an animation. The flame comes last and so takes the animation records
    // below, though the map lists it first by name.
    read("28:key;25:smoke;67:flame;140:1;148:3;165:1;166:5;167:5;");
    EXPECT_TRUE(block.flashlightAllowed());
    EXPECT_EQ(block.footstepSoundId(), 3);
    ASSERT_THAT(block.animations(), ElementsAre(Key("flame"), Key("smoke")));

    const ItemRecord& sprite = block.sprites().at("key");
    expectSets("29:  100   250 ;", sprite.location, {100, 250});
    // A missing second number counts as 0 and does not keep the 250 from before.
    expectSets("29:100;", sprite.location, {100, 0});
    expectSets("30:0;", sprite.visible, false);
    expectSets("104:1;", sprite.colourKeyed, true);
    expectSets("117:1;", sprite.removeAtEnd, true);
    expectSets("122:5;", sprite.slideSteps, 5);
    expectSets("144:1;", sprite.spriteSpare, true);
    expectSets("152:3;", sprite.slideDirection, 3);

    const ItemRecord& animation = block.animations().at("flame");
    expectSets("26:100 250;", animation.location, {100, 250});
    expectSets("57:1;", animation.repeat, true);
    expectSets("58:0;", animation.visible, false);
    expectSets("105:1;", animation.colourKeyed, true);
    expectSets("111:5;", animation.delayCount, 5);
    expectSets("118:1;", animation.removeAtEnd, true);
    expectSets("143:1;", animation.stateFlag, true);
    expectSets("149:5;", animation.loopPauseMs, 5);

    // Record 172 notes the sprite as visible in the hero's state for this block. After 173 the
    // flame stays hidden, as 58:0 left it, even when setVisible asks for it.
    read("172:key;173:flame;");
    EXPECT_EQ(heroState->blockState("h19").findSpriteVisible("key"), true);
    block.setVisible("flame", true);
    EXPECT_FALSE(animation.visible);
}

TEST_F(Opcodes, OfASavedHero) {
    const HeroState& hero = *heroState;
    expectSets("162:5;", hero.permanentTraces(), {5});
    expectSets("187:5;", hero.itemConditionsMet(), {5});
    expectSets("190:5;", hero.processesDone(), {5});
    expectSets("191:5;", hero.dialoguesDone(Case::Ok), {5});
    expectSets("193:5;", hero.dialoguesDone(Case::Not), {5});
    // The number comes first and the text second: 196 names the reaction, 195 gives its text. The
    // pairs 215 and 197, 200 and 199, 214 and 188 follow the same order.
    expectSets("196:5;195:yes;", hero.processTexts(Case::Ok), {{5, "yes"}});
    expectSets("215:5;197:no;", hero.processTexts(Case::Not), {{5, "no"}});
    expectSets("200:5;199:1;", hero.rectActive(), {{5, true}});
    expectSets("214:5;188:6;", hero.spareValues(), {{5, 6}});

    // Record 216 creates the state of a block and makes it current, so what follows goes to c7 and
    // not to h19.
    read("164:9;216:h19;216:c7;");
    EXPECT_EQ(hero.status(), 9);
    const RoomBlockState& state = hero.blockStates().at("c7");
    expectSets("202:5;", state.pendingDialogues(), {5});
    // An event whose number is -1 is kept, with kNoId as its number.
    expectSets("203:a;204:5;203:b;204:-1;", state.pendingEvents(), {{"a", 5}, {"b", kNoId}});
    expectSets("207:key;208:1;", state.spriteVisibility(), {{"key", true}});
    expectSets("209:key;", state.markedNames(), {"key"});
    expectSets("210:door;211:1;", state.rectActive(), {{"door", true}});
    expectSets("212:5;213:1;", state.clickedRects(), {{5, true}});
}

TEST_F(Opcodes, OfASavedInterface) {
    loadItems("ItemName : 3\nDocKinds : 0\n");
    // Item 99 does not exist and is passed over. The 0 after 182:1 does not take the flashlight
    // away again, and the text of 178 keeps its own colon.
    read("157:2;158:5;176:Shall;177:1;178:a:b c;181:3;181:99;182:1;182:0;183:700;184:9000;");

    // 2 hours and 5 minutes make 125 minutes.
    EXPECT_EQ(game->playTimeMs(), 125 * 60'000U);
    // The music named by 176 and 177 is not started by reading the records.
    EXPECT_EQ(soundManager->currentMusicName(), "");
    EXPECT_EQ(world->stepSound(), "a:b c");
    EXPECT_THAT(documentViewer->documents().at(DocumentKind::Paper).pages(),
                ElementsAre(Key("ILetter")));
    EXPECT_TRUE(interfaceBar->isFlashlightOwned());
    EXPECT_EQ(interfaceBar->chewingElapsed(), 700);
    EXPECT_TRUE(game->countdownRunning() && game->countdownPausable());

    read("158:30;");
    // The hours from the earlier text stay: 2 * 60 + 30 = 150 minutes.
    EXPECT_EQ(game->playTimeMs(), 150 * 60'000U);
}

TEST_F(Opcodes, OfTheBagNeverGiveOneItemThePlaceOfAnother) {
    // Just the key is defined, so item 1 is unknown and its four placement records must be
    // dropped. If they went to the item read before, the key would end up at H, h19, ruby and 6.
    loadItems("ItemName : 0\n");
    read("163:0;168:1;169:7;170:key;174:5;  163:1;168:0;169:19;170:ruby;174:6;");

    EXPECT_TRUE(heroState->hasItem(0));
    ASSERT_THAT(itemWindow->items(), ElementsAre(Key("IKey")));
    EXPECT_THAT(itemWindow->selectedItem()->placement(), FieldsAre("C", "c7", 5, "key"));
}

TEST_F(Opcodes, MinusOneLeavesARecordOutAndUnknownRecordsDoNothing) {
    const RoomRect& rect = *world->currentRect();
    // A text that begins with -1 and no further digit, as in " -1" or "-1x", leaves the record
    // out. The last three records lack their # and so open nothing, which is why the current hot
    // spot stays the same.
    read("47:door;47: -1;47:-1x;0:-1;300:1;-3:1;217:1;#0:1;#161;#68;40;42:7;49:1;");
    EXPECT_EQ(world->currentRect(), &rect);
    EXPECT_EQ(rect.name(), "door");
    EXPECT_FALSE(rect.activeValue());

    // -10 merely begins like -1; it is a number other than 0 and switches the spot on.
    read("0:-10;");
    EXPECT_TRUE(rect.activeValue());
}

using Structure = HandWrittenHouse;

TEST_F(Structure, HotSpotsAndReactionsAreNumberedThroughTheWholeText) {
    // Three spots and three reactions are spread over two rooms, so the last of each has number 2.
    // The mixed spelling "Jump" is no known kind, unlike JUMP and jump, but the reaction still
    // gets its number.
    read("#49:0;#42:19;#40;#38:JUMP;#38:EVENT;#40;#49:1;#42:7;#40;#38:Jump;");
    EXPECT_EQ(world->currentRect()->id(), 2);
    EXPECT_EQ(world->currentProcess()->id(), 2);
    EXPECT_EQ(world->currentProcess()->kind(), ProcessKind::Unknown);

    read("#49:0;#40;#38:JUMP;");
    // The text names no block, yet going back to room H makes its block h19 current again instead
    // of c7.
    EXPECT_EQ(world->currentBlock(), world->findBlock("H", "h19"));
    EXPECT_EQ(world->currentRect()->id(), 0);
    EXPECT_EQ(world->currentProcess()->id(), 0);
}

TEST_F(Structure, ARecordWhoseTargetDoesNotExistIsIgnored) {
    std::string everyRecord;
    // Written without a #, so even the opcodes that open something can only act as plain records
    // here.
    for (int opcode = 0; opcode <= 216; ++opcode) everyRecord += std::to_string(opcode) + ":1;";

    // Each step opens one level more than the last and sends everything again: no room, a room
    // without a block, a block without a spot, a spot without a reaction. The steps build on each
    // other and cannot change places.
    read("#42:19;#40;#126;#38:JUMP;#4;#88;#16;#80;#99;" + everyRecord);
    EXPECT_EQ(world->currentRoom(), nullptr);
    read("#49:0;#40;#126;#38:JUMP;" + everyRecord);
    EXPECT_EQ(world->currentBlock(), nullptr);
    read("#42:19;#38:JUMP;#4;#88;" + everyRecord);
    EXPECT_EQ(world->currentRect(), nullptr);
    read("#40;#16;#80;#99;" + everyRecord);
    EXPECT_EQ(world->currentProcess(), nullptr);

    // A reaction of another kind has none of the optional records, and plain records must not
    // create them.
    read("#38:other;" + everyRecord);
    const ReactionScript& script = world->currentProcess()->script();
    EXPECT_FALSE(script.itemRecord || script.textEventRecord || script.movieJumpRecord);
    EXPECT_FALSE(script.heroSetRecord || script.soundData);
    EXPECT_THAT(script.controls, IsEmpty());
}

}  // namespace
}  // namespace tolven
