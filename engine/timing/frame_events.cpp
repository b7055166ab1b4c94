#include "engine/timing/frame_events.h"

#include "engine/timing/records_by_id.h"

namespace tiltwick::engine {

using timing_detail::findById;
using timing_detail::nextInRange;

int FrameEvents::addListener(Listener listener) {
  if (!listener) return 0;
  const int id = nextId_++;
  listeners_.push_back({static_cast<std::uint64_t>(id), std::make_shared<const Listener>(std::move(listener))});
  return id;
}

void FrameEvents::removeListener(int id) {
  if (id <= 0) return;
  auto it = findById(listeners_, static_cast<std::uint64_t>(id));
  if (it != listeners_.end()) listeners_.erase(it);
}

void FrameEvents::emit(double timeMs) {
  const FrameEvent event{timeMs, ++frame_};
  const std::uint64_t lastId = static_cast<std::uint64_t>(nextId_ - 1);
  std::uint64_t calledId = 0;
  while (Entry* entry = nextInRange(listeners_, calledId, lastId)) {
    calledId = entry->id;
    const std::shared_ptr<const Listener> call = entry->call;
    (*call)(event);
  }
}

}  // namespace tiltwick::engine
