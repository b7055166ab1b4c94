#include "engine/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace tiltwick::engine {

DeviceInfo DeviceInfo::thisMachine(bool simulator) {
  DeviceInfo info;
  info.platformName = SDL_GetPlatform();
  utsname host{};
  if (::uname(&host) == 0) {
    info.platformVersion = host.release;
  } else {
    SDL_version linked;
    SDL_GetVersion(&linked);
    info.platformVersion = "SDL " + std::to_string(linked.major) + "." +
                           std::to_string(linked.minor) + "." + std::to_string(linked.patch);
  }
  info.environment = simulator ? "simulator" : "device";
  return info;
}

TaskHandle Device::addSystemEventListener(SystemEventListener listener) {
  if (!listener) return {};
  return listeners_.add(shareCall(std::move(listener)));
}

void Device::emitSystemEvent(const std::string& type) {
  const SystemEvent event{type};
  listeners_.forEachMadeSoFar([&event](std::uint64_t, const SharedCall<SystemEventListener>& entry) {
    const SharedCall<SystemEventListener> call = entry;
    (*call)(event);
  });
}

void Device::setSystemUiMode(const std::string& mode) { systemUiModes_.push_back(mode); }

std::string Device::systemUiMode() const {
  return systemUiModes_.empty() ? std::string() : systemUiModes_.back();
}

}  // namespace tiltwick::engine
