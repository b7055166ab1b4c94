#pragma once
// The tween library as callers reach it, through one replaceable slot: the platform's tweens at
// first; loading the pausable "copy" puts the pausable manager in their place. A reference to a
// library taken before a swap keeps reaching that library.
#include <memory>

#include "libs/transition_manager/tween_target.h"
#include "libs/transition_manager/transition_manager.h"

namespace tiltwick::libs {

class TweenLibrary {
 public:
  virtual ~TweenLibrary() = default;
  virtual TweenRef to(std::shared_ptr<TweenTarget> target, const TweenParams& params) = 0;
  virtual TweenRef from(std::shared_ptr<TweenTarget> target, TweenParams& params) = 0;
  virtual void cancel(TweenRef tween) = 0;
  virtual void cancelAll() = 0;
  // False from a library whose tweens cannot be paused.
  virtual bool pause(TweenRef tween) = 0;
  virtual bool resume(TweenRef tween) = 0;
  virtual bool pauseAll() = 0;
  virtual bool resumeAll() = 0;
};

class TweenLibrarySlot {
 public:
  explicit TweenLibrarySlot(std::shared_ptr<TweenLibrary> library) : library_(std::move(library)) {}
  const std::shared_ptr<TweenLibrary>& library() const { return library_; }
  void replace(std::shared_ptr<TweenLibrary> library) { library_ = std::move(library); }

 private:
  std::shared_ptr<TweenLibrary> library_;
};

}  // namespace tiltwick::libs
