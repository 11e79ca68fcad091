/*
 * Builds the managers over a game folder with short name lists and three numbered blocks, so that
 * tests can add item files and apply records by small, known numbers.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/managers.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "support/test_platform.h"

namespace tolven {

/// The managers over name tables that no writer of ours has touched. No device is started.
class HandWrittenHouse : public testing::Test {
protected:
    void loadItems(const std::string& file) {
        machine.files().put("Data/tolven.itm", file);
        itemEventDatabase->loadItems("tolven.itm");
    }

    TestPlatform machine{GameFolder{
        {"Data/data.dat",
         "# ITEM START\nIKey\nIRuby\nICross\nILetter\n"
         "# EVENT START\nring\nknock\n"
         "# EVENT KINDS START\npicture\nmovie\n"
         "# CURSOR START\nopen hand\nfist\n"
         "# ROOM_NAME START\nH\nC\n"
         "# STEP_SOUND START\nwood : Ewood\ncarpet\n"},
        {"Data/rbindex.dat", "#19\nh19\n&\n#7\nc7\n&\n#735\nlast\n&\n"},
    }};
    // Has to stay below the machine: members are built in the order of their declaration, and the
    // managers take the machine when built.
    Managers managers{machine};
};

}  // namespace tolven
