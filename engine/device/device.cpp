/*
 * Fills in the facts about the host, delivers system events to registered listeners, turns event
 * types into names and back, and keeps the system-UI modes the game asks for. A listener lives in
 * the registry for as long as the handle returned to its owner, and an emit walks the listeners
 * made so far.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <utility>

#include "engine/base/enum_names.h"

namespace tiltwick::engine {

namespace {
// Both lookups below read this one table, so a type and its name cannot drift apart.
constexpr std::pair<SystemEventType, const char*> kSystemEventNames[] = {
    {SystemEventType::applicationStart, "applicationStart"},
    {SystemEventType::applicationExit, "applicationExit"},
    {SystemEventType::applicationSuspend, "applicationSuspend"},
    {SystemEventType::applicationResume, "applicationResume"},
    {SystemEventType::applicationOpen, "applicationOpen"},
};
}  // namespace

const char* environmentName(Environment environment) {
  return environment == Environment::simulator ? "simulator" : "device";
}

const char* systemEventName(SystemEventType type) { return nameOf<SystemEventType>(kSystemEventNames, type); }

std::optional<SystemEventType> systemEventFromName(std::string_view name) {
  return valueNamed<SystemEventType>(kSystemEventNames, name);
}

DeviceInfo DeviceInfo::thisMachine(bool simulator) {
  DeviceInfo info;
  info.platformName = SDL_GetPlatform();
  utsname host{};
  if (::uname(&host) == 0) {
    info.platformVersion = host.release;
  } else {
    // When uname fails, the linked SDL version fills the field instead.
    SDL_version linked;
    SDL_GetVersion(&linked);
    info.platformVersion = "SDL " + std::to_string(linked.major) + "." +
                           std::to_string(linked.minor) + "." + std::to_string(linked.patch);
  }
  info.environment = simulator ? Environment::simulator : Environment::device;
  return info;
}

TaskHandle Device::addSystemEventListener(SystemEventListener listener) {
  // Calling an empty std::function throws, so none is registered and the handle comes back empty.
  if (!listener) return {};
  return listeners_.add(shareCall(std::move(listener)));
}

void Device::emitSystemEvent(SystemEventType type) {
  const SystemEvent event{type};
  listeners_.forEachMadeSoFar([&event](std::uint64_t, const SharedCall<SystemEventListener>& entry) {
    // The copy shares ownership, so a listener that drops its own handle is not destroyed
    // mid-call.
    const SharedCall<SystemEventListener> call = entry;
    (*call)(event);
  });
}

void Device::setSystemUiMode(const std::string& mode) { systemUiModes_.push_back(mode); }

std::string Device::systemUiMode() const {
  return systemUiModes_.empty() ? std::string() : systemUiModes_.back();
}

}  // namespace tiltwick::engine
