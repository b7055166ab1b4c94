#include "bench/x_display_watch.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace tiltwick::bench {
namespace {

constexpr int sampleSize = 8;

bool ownedBy(Display* display, Window window, Atom pidAtom, pid_t pid) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                       &format, &items, &after, &data) == Success;
  const bool owned = read && data && format == 32 && items == 1 &&
                     *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
  if (data) XFree(data);
  return owned;
}

bool viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

std::unique_ptr<XDisplayWatch> XDisplayWatch::open() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver && std::strcmp(driver, "x11") != 0) return nullptr;
  // A busy server turns connections away for a moment (EAGAIN) when it has not yet taken the
  // last ones; a second of tries outlasts that.
  Display* display = XOpenDisplay(nullptr);
  for (int tries = 1; !display && tries < 50; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    display = XOpenDisplay(nullptr);
  }
  if (!display) return nullptr;
  // A window that goes away mid-look is no failure of ours: the next look tries again.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  return std::unique_ptr<XDisplayWatch>(new XDisplayWatch(display));
}

XDisplayWatch::~XDisplayWatch() { XCloseDisplay(display_); }

// The game's window among the root's children, or their children where a window manager
// framed it; 0 until it is mapped.
unsigned long XDisplayWatch::windowOf(pid_t pid) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    if (ownedBy(display_, children[i], pidAtom, pid)) {
      found = children[i];
      break;
    }
    Window* inner = nullptr;
    unsigned innerCount = 0;
    if (XQueryTree(display_, children[i], &root, &parent, &inner, &innerCount)) {
      for (unsigned j = 0; j < innerCount && !found; ++j)
        if (ownedBy(display_, inner[j], pidAtom, pid)) found = inner[j];
      if (inner) XFree(inner);
    }
  }
  if (children) XFree(children);
  return found && viewable(display_, found) ? found : 0;
}

bool XDisplayWatch::showsAFrame(unsigned long window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes) || attributes.width < sampleSize ||
      attributes.height < sampleSize)
    return false;
  XImage* image = XGetImage(display_, window, (attributes.width - sampleSize) / 2,
                            (attributes.height - sampleSize) / 2, sampleSize, sampleSize, AllPlanes,
                            ZPixmap);
  if (!image) return false;
  bool drawn = false;
  for (int y = 0; y < sampleSize && !drawn; ++y)
    for (int x = 0; x < sampleSize && !drawn; ++x) drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return drawn;
}

bool XDisplayWatch::waitForFirstFrame(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Looked up every time: SDL replaces a window when it gives it OpenGL.
    const Window window = windowOf(pid);
    if (window && showsAFrame(window)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace tiltwick::bench
