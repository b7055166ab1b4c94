#pragma once
// A non-owning reference that knows when its object is gone. Timers, tweens and touch
// dispatch hold these so that removing an object while they run is safe.
#include <memory>

namespace tiltwick::engine {

class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> weak() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

template <class T>
class Watch {
 public:
  Watch() = default;
  Watch(T* object) : object_(object), alive_(object ? object->lifeToken().weak() : std::weak_ptr<char>{}) {}

  T* get() const { return alive_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<char> alive_;
};

}  // namespace tiltwick::engine
