#pragma once

#include <optional>

namespace tolven {

/// The value that a map holds under the key, or a null pointer.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// A copy of that value, or none.
template <class Map, class Key>
std::optional<typename Map::mapped_type> valueIn(const Map& map, const Key& key) {
    if (const auto* value = findIn(map, key)) return *value;
    return std::nullopt;
}

}  // namespace tolven
