#pragma once
// The entry both timer registries keep (frame-counted and millisecond): a call that falls due
// at `due` and then every `period`, once, a number of times or for ever.
#include <cstdint>
#include <functional>

#include "engine/base/registry.h"

namespace tiltwick::engine {

template <class Time>
struct RepeatingCall {
  Time due;
  Time period;
  int callsLeft;  // 0: for ever
  SharedCall<std::function<void()>> call;
};

// Fires entry `id` once: after its last call it leaves the registry, else it falls due a period
// later. The call runs last, on a copy of its own, so it may change the registry as it likes.
template <class Time>
void fireOnce(Registry<RepeatingCall<Time>>& registry, std::uint64_t id, RepeatingCall<Time>& entry) {
  const SharedCall<std::function<void()>> call = entry.call;
  if (entry.callsLeft == 1) {
    registry.cancelTask(id);
  } else {
    if (entry.callsLeft > 1) --entry.callsLeft;
    entry.due += entry.period;
  }
  (*call)();
}

}  // namespace tiltwick::engine
