/*
 * Checks what a Device reports, how it passes system events on, and that it keeps the display
 * settings it is given. Each Device is built from a DeviceInfo, either read from this machine or
 * written out by the test, so a phone can be described on a desktop. Listeners are called in the
 * order they were added, each until its TaskHandle is reset, which may happen in the middle of a
 * delivery.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

namespace tiltwick::engine {
namespace {

// The flag passed to thisMachine chooses the environment, device or simulator. The version differs
// between machines, so it is only required not to be empty.
TEST(DeviceInfoTest, ThisMachineIsLinuxWithoutAnAndroidLevel) {
  const Device device(DeviceInfo::thisMachine(false));
  EXPECT_EQ(device.platformName(), "Linux");
  EXPECT_FALSE(device.platformVersion().empty());
  EXPECT_STREQ(environmentName(device.environment()), "device");
  EXPECT_EQ(device.androidApiLevel(), std::nullopt);

  const Device simulator(DeviceInfo::thisMachine(true));
  EXPECT_STREQ(environmentName(simulator.environment()), "simulator");
  EXPECT_TRUE(simulator.isSimulator());
}

TEST(DeviceTest, SystemEventsReachEveryListenerInOrder) {
  Device device(DeviceInfo{"Linux", "6.1", Environment::device, std::nullopt});
  std::vector<std::string> heard;
  const TaskHandle first =
      device.addSystemEventListener([&](const SystemEvent& e) { heard.push_back("first " + std::string(systemEventName(e.type))); });
  TaskHandle second = device.addSystemEventListener(
      [&](const SystemEvent& e) { heard.push_back("second " + std::string(systemEventName(e.type))); });

  device.emitSystemEvent(SystemEventType::applicationExit);
  // Resetting the handle ends that listener alone; the next event reaches only the first.
  second.reset();
  device.emitSystemEvent(SystemEventType::applicationSuspend);

  EXPECT_EQ(heard, (std::vector<std::string>{"first applicationExit", "second applicationExit",
                                             "first applicationSuspend"}));
}

TEST(DeviceTest, AListenerMayRemoveListenersWhileAnEventIsDelivered) {
  Device device(DeviceInfo{"Linux", "6.1", Environment::device, std::nullopt});
  std::vector<std::string> heard;
  // Declared before the listeners so that the first can reach both handles by reference, its own
  // included, and after `device`, so that they are destroyed before it.
  TaskHandle self, later;
  // A scene's exit handler quits and removes itself and the next scene's handler.
  self = device.addSystemEventListener([&](const SystemEvent&) {
    heard.push_back("self");
    device.quit();
    self.reset();
    later.reset();
  });
  later = device.addSystemEventListener([&](const SystemEvent&) { heard.push_back("later"); });

  // The first listener removes the second before its turn comes, so the second must be skipped in
  // the same delivery. The next event finds nobody listening, which leaves a single "self".
  device.emitSystemEvent(SystemEventType::applicationExit);
  device.emitSystemEvent(SystemEventType::applicationExit);

  EXPECT_EQ(heard, std::vector<std::string>{"self"});
  EXPECT_TRUE(device.quitRequested());
}

TEST(DeviceTest, SystemEventNamesReadBackAsTheirTypesAndUnknownNamesAsNone) {
  // Each name must read back as the type it came from. Matching is exact, so the all-lowercase
  // spelling below is unknown.
  for (SystemEventType type : {SystemEventType::applicationStart, SystemEventType::applicationExit,
                               SystemEventType::applicationSuspend, SystemEventType::applicationResume,
                               SystemEventType::applicationOpen})
    EXPECT_EQ(systemEventFromName(systemEventName(type)), type) << systemEventName(type);
  EXPECT_EQ(systemEventFromName("applicationexit"), std::nullopt);
  EXPECT_EQ(systemEventFromName(""), std::nullopt);
}

TEST(DeviceTest, PhoneDisplaySettingsAreRecordedFromUnset) {
  Device device(DeviceInfo{"Android", "4.4", Environment::device, 18});
  EXPECT_EQ(device.androidApiLevel(), 18);
  // Empty means never set, which differs from set to false.
  EXPECT_EQ(device.statusBarHidden(), std::nullopt);
  EXPECT_EQ(device.systemUiMode(), "");
  EXPECT_FALSE(device.multitouchEnabled());

  device.setStatusBarHidden(true);
  device.setSystemUiMode("lowProfile");
  device.setSystemUiMode("immersiveSticky");
  device.setMultitouchEnabled(true);

  EXPECT_EQ(device.statusBarHidden(), true);
  EXPECT_EQ(device.systemUiMode(), "immersiveSticky");
  // The mode is the last one set, while the history keeps each in order.
  EXPECT_EQ(device.systemUiModeHistory(),
            (std::vector<std::string>{"lowProfile", "immersiveSticky"}));
  EXPECT_TRUE(device.multitouchEnabled());
  const SafeAreaInsets insets = device.safeAreaInsets();
  EXPECT_EQ(insets.top + insets.left + insets.bottom + insets.right, 0.0f);
}

}  // namespace
}  // namespace tiltwick::engine
