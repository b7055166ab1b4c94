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

SystemEventListenerId Device::addSystemEventListener(SystemEventListener listener) {
  const SystemEventListenerId id = nextListenerId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void Device::removeSystemEventListener(SystemEventListenerId id) { listeners_.erase(id); }

void Device::emitSystemEvent(const std::string& type) {
  const SystemEvent event{type};
  std::vector<SystemEventListenerId> ids;
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (const SystemEventListenerId id : ids) {
    const auto found = listeners_.find(id);
    if (found == listeners_.end()) continue;
    // A copy, so a listener that removes itself is not destroyed while it runs.
    const SystemEventListener listener = found->second;
    if (listener) listener(event);
  }
}

void Device::setSystemUiMode(const std::string& mode) { systemUiModes_.push_back(mode); }

std::string Device::systemUiMode() const {
  return systemUiModes_.empty() ? std::string() : systemUiModes_.back();
}

}  // namespace tiltwick::engine
