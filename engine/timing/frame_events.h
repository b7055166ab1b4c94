#pragma once
// The per-frame event: listeners called once a frame, in the order they were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tiltwick::engine {

struct FrameEvent {
  double timeMs = 0;  // time of this frame since the engine started
  long frame = 0;     // 1 for the first emit, then one more each emit
};

class FrameEvents {
 public:
  using Listener = std::function<void(const FrameEvent&)>;

  // Returns the id to remove the listener with; an empty listener is not added and gets 0.
  // A listener added during an emit is first called by the next one.
  int addListener(Listener listener);
  // Takes effect at once: a listener removed during an emit is not called later in it.
  // An unknown or already removed id does nothing.
  void removeListener(int id);
  void emit(double timeMs);

  std::size_t size() const { return listeners_.size(); }
  long frame() const { return frame_; }

 private:
  struct Entry {
    std::uint64_t id;
    // Shared so that a listener that removes itself stays alive until its call returns.
    std::shared_ptr<const Listener> call;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  long frame_ = 0;
};

}  // namespace tiltwick::engine
