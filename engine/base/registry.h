#pragma once
// The one shape of every scheduling registry (frame timers, millisecond timers, tweens, frame
// listeners, system-event listeners): entries in the order they were made, each made together
// with the TaskHandle that owns it.
//
// During a dispatch (forEachMadeSoFar) a call may cancel any entry, itself included, cancel all,
// or add entries: a cancelled entry not yet visited is not visited, an entry added is first
// visited by the next dispatch, and the running call is kept alive by the dispatcher's own copy
// (SharedCall) until it returns.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/task_handle.h"

namespace tiltwick::engine {

// A call shared between its entry and a dispatch that is running it.
template <class Function>
using SharedCall = std::shared_ptr<const Function>;

template <class Function>
SharedCall<Function> shareCall(Function call) {
  return std::make_shared<const Function>(std::move(call));
}

template <class Entry>
class Registry final : public timing_detail::TaskOwner {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  // Handles still out count their tasks as cancelled from here on.
  ~Registry() { slot_.reset(); }

  TaskHandle add(Entry entry) {
    const std::uint64_t id = nextId_++;
    records_.push_back({id, std::move(entry)});
    return TaskHandle(TaskRef(slot_, id));
  }

  void cancelTask(std::uint64_t id) override {
    if (auto it = findRecord(id); it != records_.end()) records_.erase(it);
  }
  bool hasTask(std::uint64_t id) const override { return find(id) != nullptr; }

  // Newest first: the entries (and what their calls hold) are destroyed in that order, after
  // they have left the registry, so a destructor that looks finds it empty.
  void cancelAll() {
    std::vector<Record> cancelled = std::move(records_);
    records_.clear();
    while (!cancelled.empty()) cancelled.pop_back();
  }

  Entry* find(std::uint64_t id) {
    auto it = findRecord(id);
    return it != records_.end() ? &it->entry : nullptr;
  }
  const Entry* find(std::uint64_t id) const { return const_cast<Registry*>(this)->find(id); }

  // Calls visit(id, entry) for every entry made before this call, oldest first. The entry
  // reference is good until visit changes the registry; visit copies what it needs first.
  template <class Visit>
  void forEachMadeSoFar(Visit&& visit) {
    const std::uint64_t lastId = nextId_ - 1;
    std::uint64_t seenId = 0;
    for (;;) {
      auto it = std::upper_bound(records_.begin(), records_.end(), seenId,
                                 [](std::uint64_t v, const Record& r) { return v < r.id; });
      if (it == records_.end() || it->id > lastId) return;
      seenId = it->id;
      visit(seenId, it->entry);
    }
  }

  // Every entry, oldest first; visit must not change the registry.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const Record& r : records_) visit(r.id, r.entry);
  }

  std::size_t size() const { return records_.size(); }
  bool isEmpty() const { return records_.empty(); }

 private:
  struct Record {
    std::uint64_t id;  // ids only grow, so the records stay sorted by them
    Entry entry;
  };

  typename std::vector<Record>::iterator findRecord(std::uint64_t id) {
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, std::uint64_t v) { return r.id < v; });
    return (it != records_.end() && it->id == id) ? it : records_.end();
  }

  std::vector<Record> records_;
  std::uint64_t nextId_ = 1;
  timing_detail::OwnerSlot slot_ = std::make_shared<timing_detail::TaskOwner* const>(this);
};

}  // namespace tiltwick::engine
