#pragma once
// What a stand-in was asked for or reported, kept for tests to read. Only the latest entries are
// kept, so a stand-in that serves a long run (in a window too) holds a bounded amount.
#include <cstddef>
#include <utility>
#include <vector>

namespace tiltwick::engine {

template <class Entry>
class RecentRecord {
 public:
  static constexpr std::size_t kept = 4096;

  void add(Entry entry) {
    // Dropping the older half at once keeps the cost of recording constant per entry.
    if (entries_.size() >= kept) entries_.erase(entries_.begin(), entries_.begin() + kept / 2);
    entries_.push_back(std::move(entry));
  }
  // At least the latest `kept / 2` entries, oldest first.
  const std::vector<Entry>& latest() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tiltwick::engine
