#pragma once
// Watches an X display for the window a process opens and the first frame it shows there, as a
// player would see it: pixels on the X server, not a call returned in the game.
#include <sys/types.h>

#include <chrono>
#include <memory>

typedef struct _XDisplay Display;

namespace tiltwick::bench {

class XDisplayWatch {
 public:
  // The display DISPLAY names; none when there is none, or when SDL_VIDEODRIVER asks for
  // another video driver.
  static std::unique_ptr<XDisplayWatch> open();
  ~XDisplayWatch();
  XDisplayWatch(const XDisplayWatch&) = delete;
  XDisplayWatch& operator=(const XDisplayWatch&) = delete;

  // Waits until a viewable top-level window of `pid` shows anything other than black around its
  // centre (a private Xvfb's root is black, so the window's first pixels come from its first
  // frame); false when `timeout` passes first.
  bool waitForFirstFrame(pid_t pid, std::chrono::milliseconds timeout);

 private:
  explicit XDisplayWatch(Display* display) : display_(display) {}
  unsigned long windowOf(pid_t pid);
  bool showsAFrame(unsigned long window);

  Display* display_;
};

}  // namespace tiltwick::bench
