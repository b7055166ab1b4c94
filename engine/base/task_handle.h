#pragma once
// What scheduling hands back: a TaskHandle owns one timer, tween or listener and cancels it when
// dropped, reset or assigned over; a TaskRef only looks at one. Either may outlive its registry:
// once the registry is gone the task counts as cancelled and cancelling does nothing.
#include <cstdint>
#include <memory>
#include <utility>

namespace tiltwick::engine {

namespace timing_detail {
// What a handle needs of its registry. Registries are never moved, so the pointer stays good
// for as long as the shared slot they own says it does.
class TaskOwner {
 public:
  virtual void cancelTask(std::uint64_t id) = 0;
  virtual bool hasTask(std::uint64_t id) const = 0;

 protected:
  ~TaskOwner() = default;
};
using OwnerSlot = std::shared_ptr<TaskOwner* const>;
}  // namespace timing_detail

class TaskRef {
 public:
  TaskRef() = default;
  TaskRef(std::weak_ptr<timing_detail::TaskOwner* const> owner, std::uint64_t id)
      : owner_(std::move(owner)), id_(id) {}

  // False once the task has run its last time, was cancelled or its registry is gone.
  bool isActive() const {
    const auto owner = owner_.lock();
    return owner && (*owner)->hasTask(id_);
  }
  // Safe inside the task's own call: the call runs to its end first. Twice does nothing.
  void cancel() {
    if (const auto owner = owner_.lock()) (*owner)->cancelTask(id_);
    owner_.reset();
  }
  // Whether both look at the same task of the same registry.
  bool sameTask(const TaskRef& other) const {
    return id_ == other.id_ && !owner_.owner_before(other.owner_) && !other.owner_.owner_before(owner_);
  }

 private:
  std::weak_ptr<timing_detail::TaskOwner* const> owner_;
  std::uint64_t id_ = 0;
};

class [[nodiscard]] TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(TaskRef task) : task_(std::move(task)) {}
  TaskHandle(TaskHandle&& other) noexcept : task_(std::exchange(other.task_, {})) {}
  TaskHandle& operator=(TaskHandle&& other) noexcept {
    if (this != &other) {
      reset();
      task_ = std::exchange(other.task_, {});
    }
    return *this;
  }
  TaskHandle(const TaskHandle&) = delete;
  TaskHandle& operator=(const TaskHandle&) = delete;
  ~TaskHandle() { reset(); }

  // Cancels the task (if it is still there) and leaves the handle empty.
  void reset() { task_.cancel(); }
  bool isActive() const { return task_.isActive(); }
  // A view that stays valid after the handle is moved; it does not keep the task.
  const TaskRef& ref() const { return task_; }

 private:
  TaskRef task_;
};

}  // namespace tiltwick::engine
