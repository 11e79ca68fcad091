#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/global.h"

namespace tolven {

/// What the player would call the items that the data files know by other names.
class ItemNameTable {
public:
    ItemNameTable() { fill(); }

    std::optional<std::string> lookup(const std::string& itemName) const;

private:
    void fill();

    std::map<std::string, std::string> names_;
};

extern Global<ItemNameTable> itemNameTable;

}  // namespace tolven
