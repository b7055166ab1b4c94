#pragma once
// The timing registries keep their records in the order they were made (ids only grow), so a
// record is found by binary search and a registry can change while a call it made is running:
// the caller walks ids, not positions, and looks each one up again after every call.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tiltwick::engine::timing_detail {

template <class Record>
auto findById(std::vector<Record>& records, std::uint64_t id) {
  auto it = std::lower_bound(records.begin(), records.end(), id,
                             [](const Record& r, std::uint64_t v) { return r.id < v; });
  return (it != records.end() && it->id == id) ? it : records.end();
}

template <class Record>
bool containsId(const std::vector<Record>& records, std::uint64_t id) {
  auto it = std::lower_bound(records.begin(), records.end(), id,
                             [](const Record& r, std::uint64_t v) { return r.id < v; });
  return it != records.end() && it->id == id;
}

// The first record made after `afterId` and no later than `lastId`, or nullptr.
template <class Record>
Record* nextInRange(std::vector<Record>& records, std::uint64_t afterId, std::uint64_t lastId) {
  auto it = std::upper_bound(records.begin(), records.end(), afterId,
                             [](std::uint64_t v, const Record& r) { return v < r.id; });
  return (it != records.end() && it->id <= lastId) ? &*it : nullptr;
}

}  // namespace tiltwick::engine::timing_detail
