#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tolven {

/// Adds to a record of what has happened. A record that grows very long loses its older half, so
/// that a run of millions of passes stays small.
template <class T>
void addToRecord(std::vector<T>& record, T entry) {
    constexpr std::size_t kLongestRecord = 4096;
    if (record.size() >= kLongestRecord) {
        record.erase(record.begin(), record.begin() + kLongestRecord / 2);
    }
    record.push_back(std::move(entry));
}

}  // namespace tolven
