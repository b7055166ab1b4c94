#pragma once
// What the game asks of the machine it runs on: its platform, the system events, quitting,
// and the phone-only display settings, which here are recorded rather than applied.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/registry.h"

namespace tiltwick::engine {

// Where the game runs: on a real device, or in a simulator (--simulator).
enum class Environment { device, simulator };
// "device", "simulator": the names the trace and the logs use.
const char* environmentName(Environment environment);

// The facts a device reports about itself; tests build one to stand in for another platform.
struct DeviceInfo {
  std::string platformName{};            // "Linux", "Android", "iOS", ...
  std::string platformVersion{};         // the OS release
  Environment environment = Environment::device;
  std::optional<int> androidApiLevel{};  // only on Android, when reported

  // This machine, as SDL and the kernel name it.
  static DeviceInfo thisMachine(bool simulator);
};

enum class SystemEventType { applicationStart, applicationExit, applicationSuspend, applicationResume, applicationOpen };
// "applicationStart", "applicationExit", ...: the names the trace and scripts use.
const char* systemEventName(SystemEventType type);
std::optional<SystemEventType> systemEventFromName(std::string_view name);

struct SystemEvent {
  SystemEventType type;
};

struct SafeAreaInsets {
  float top = 0, left = 0, bottom = 0, right = 0;
};

using SystemEventListener = std::function<void(const SystemEvent&)>;

class Device {
 public:
  explicit Device(DeviceInfo info) : info_(std::move(info)) {}

  const std::string& platformName() const { return info_.platformName; }
  const std::string& platformVersion() const { return info_.platformVersion; }
  Environment environment() const { return info_.environment; }
  bool isSimulator() const { return info_.environment == Environment::simulator; }
  std::optional<int> androidApiLevel() const { return info_.androidApiLevel; }
  // From now on the device reports these facts instead, so tests can stand in for a phone.
  void standInFor(DeviceInfo info) { info_ = std::move(info); }

  // Listeners hear every system event in the order they were added, until their handles go.
  // One may remove itself or another while an event is delivered (one removed before its turn
  // is not called); a listener added then hears the next event.
  TaskHandle addSystemEventListener(SystemEventListener listener);
  void emitSystemEvent(SystemEventType type);

  // Asks the main loop to end; it reads quitRequested once a frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // None until the game first sets it.
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  std::optional<bool> statusBarHidden() const { return statusBarHidden_; }

  // The Android system-UI visibility ("lowProfile", "immersiveSticky", ...): empty until set;
  // every setting is kept in order.
  void setSystemUiMode(const std::string& mode);
  std::string systemUiMode() const;
  const std::vector<std::string>& systemUiModeHistory() const { return systemUiModes_; }

  void setMultitouchEnabled(bool enabled) { multitouchEnabled_ = enabled; }
  bool multitouchEnabled() const { return multitouchEnabled_; }

  // A desktop window has no notch or rounded corners.
  SafeAreaInsets safeAreaInsets() const { return {}; }

 private:
  DeviceInfo info_;
  Registry<SharedCall<SystemEventListener>> listeners_;
  bool quitRequested_ = false;
  std::optional<bool> statusBarHidden_;
  std::vector<std::string> systemUiModes_;
  bool multitouchEnabled_ = false;
};

}  // namespace tiltwick::engine
