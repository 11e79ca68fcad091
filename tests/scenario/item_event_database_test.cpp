/*
 * Checks how item, explanation and event texts become database entries. Each test puts its text
 * into the fixture's folder, loads it and looks the entries up by name. Numbers in the texts count
 * from 0 in the fixture's name lists, so item 1 is IRuby and event 1 is knock.
 */
#include "scenario/hand_written_house.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using Database = HandWrittenHouse;

TEST_F(Database, EveryKeyOfAnItemReachesItsField) {
    // Number 4 is filed twice, and the later text is the one that explainId 4 must bring.
    machine.files().put("Data/itemexp.dlg", "#4\nold\n*\n#4\nIt is rusty.\n*\n");
    // The first FileName has no item to go to yet. Neither the ampersand nor the end line stops
    // the reading: keys after them still reach the key.
    loadItems(
        "FileName : nobody's\n"
        "ItemName : 0\nFileName : paper 0\nExplainId : 4\nItemSize : 2\nItemUseCount : 3\n"
        "ItemForeverContinue : 0\nEffectName : Eturn\nDocKinds : 3\n&\nColour : 5\n"
        "CursorName : 1\nCursorName : 99\nFILE END!!!\n"
        "ContactItem : 1\nContactItems : 2\nContactItem : 3\n"
        "ComplexItem : 1\nComplexItem : 2\nComplexItems : 99\n"
        "ItemName : 1\nItemSize : 1\nItemName : 1\n");

    const Item& key = *itemEventDatabase->findItem("IKey");
    EXPECT_EQ(key.fileName(), "paper 0");
    EXPECT_EQ(itemEventDatabase->getItemExplanation(key.explainId()), "It is rusty.");
    EXPECT_EQ(key.itemSize(), 2);
    EXPECT_TRUE(key.isKeptAfterUse());
    EXPECT_EQ(key.effectName(), "Eturn");
    EXPECT_EQ(key.docKind(), DocumentKind::Roll);
    EXPECT_EQ(key.cursorName(), "fist");
    // The singular key sets the first entry and the plural one appends: 1 gives IRuby, 2 adds
    // ICross, then 3 puts ILetter in IRuby's place.
    EXPECT_THAT(key.contactItems(), ElementsAre("ILetter", "ICross"));
    EXPECT_THAT(key.complexItems(), ElementsAre("ICross", ""));
    EXPECT_TRUE(key.canCombineWith("ICross"));
    EXPECT_FALSE(key.canCombineWith("IRuby"));

    const Item& ruby = *itemEventDatabase->findItem("IRuby");
    // Its second ItemName line starts the ruby afresh, so the size 1 given in between is gone.
    EXPECT_EQ(ruby.itemSize(), 0);
    EXPECT_FALSE(ruby.isKeptAfterUse() || ruby.isDocument());
    EXPECT_EQ(itemEventDatabase->getItemExplanation(ruby.explainId()), "NULL");
    EXPECT_EQ(itemEventDatabase->findItem("ICross"), nullptr);
}

TEST_F(Database, AnAmpersandPartsTheStepsOfAnEvent) {
    machine.files().put("Data/tolven.evt",
                        "&\nEventKind : 1\n"
                        "EventName : 1\nEventKind : 0\nEventFileName : ghost\n"
                        "EventDelayTime : 500\nEventSoundFileName : Escream\n"
                        "&\nEventKind : 1\n&\nEventKind : 99\n"
                        "EventName : 0\n");
    itemEventDatabase->loadEvents("tolven.evt");
    // Ring was the last event read; an ampersand in an item file must not give it a second step.
    loadItems("&\n");

    const auto blank = FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(), 0);
    EXPECT_THAT(itemEventDatabase->findEvent("knock")->steps(),
                ElementsAre(FieldsAre("picture", "ghost", "Escream", 500),
                            FieldsAre("movie", "", "", 0), blank));
    EXPECT_THAT(itemEventDatabase->findEvent("ring")->steps(), ElementsAre(blank));
}

}  // namespace
}  // namespace tolven
