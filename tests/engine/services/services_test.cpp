#include "engine/services/services.h"

#include <gtest/gtest.h>

#include <optional>

namespace tiltwick::engine {
namespace {

TEST(ServicesTest, HeadlessServicesAreScriptedAndAnsweredOnceAFrame) {
  Services services = makeServices(true, nullptr);
  ASSERT_NE(services.alertScript, nullptr);
  ASSERT_NE(services.reachabilityScript, nullptr);
  // Both point to the same object, so an answer queued through alertScript is the one alert gives.
  EXPECT_EQ(services.alertScript, services.alert.get());

  // Headless runs reach no network: the probe says unreachable unless told otherwise.
  EXPECT_FALSE(services.reachability->isReachable("www.example.org"));
  services.reachabilityScript->setReachable(true);
  EXPECT_TRUE(services.reachability->isReachable("www.example.org", 80, 500));
  EXPECT_EQ(services.reachabilityScript->questions().back(),
            (ReachabilityQuestion{"www.example.org", 80, 500}));

  std::vector<std::string> order;
  services.alertScript->queueButton(2);
  services.alert->showAlert("t", "m", {"a", "b"}, [&](const AlertChoice& c) {
    order.push_back("alert " + std::to_string(c.index));
  });
  services.ads.init("k", [&](const AdEvent& e) { order.push_back("ad " + e.phase); }, {});
  // A single update serves both, the alert before the ad event, even though each has its own
  // callback.
  services.update(1000.0 / 30);
  EXPECT_EQ(order, (std::vector<std::string>{"alert 2", "ad init"}));
}

TEST(ServicesTest, EachServiceCallLeavesItsTraceLine) {
  std::vector<std::string> trace;
  Services services = makeServices(true, nullptr, {}, [&](const std::string& l) { trace.push_back(l); });
  // Listener and completion are left empty throughout: the trace lines do not depend on anyone
  // listening.
  services.ads.init("k", {}, {});
  services.ads.load("interstitial");
  services.update(600);  // loaded
  services.ads.show("interstitial");
  services.ads.dismissOverlay();
  services.update(1);  // hidden
  services.alert->showAlert("Quit?", "m", {"yes"}, {});
  services.storePopups.showRatingPage({.appStoreId = "123"});
  services.storePopups.showProductPage(
      {.appStoreId = "123456789", .androidPackageName = "com.example.app", .nookEan = "2940000000001"});
  services.storePopups.showProductPage({.appStoreId = "123456789", .androidPackageName = "com.example.app"});
  // Init leaves no line, and "ad hidden" comes with the update, not the dismissal. A product line
  // gives the ids in a fixed order and leaves out a missing one without a gap.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "ad load", "ad show", "ad hidden", "alert Quit?", "store rating",
                       "store product 2940000000001 123456789 com.example.app",
                       "store product 123456789 com.example.app"}));
}

TEST(ServicesTest, AFixedReachabilityAnswerReplacesTheProbe) {
  Services services = makeServices(false, nullptr);  // the real probe and message boxes
  EXPECT_EQ(services.reachabilityScript, nullptr);
  // Puts a scripted probe in place of the real one, so the question below does not go out to the
  // network.
  services.answerReachabilityWith(true);
  ASSERT_NE(services.reachabilityScript, nullptr);
  std::optional<bool> answer;
  // The request must stay alive until the update, or its answer would be dropped.
  auto request = services.askReachable("www.example.org", 80, 2000, [&](bool r) { answer = r; });
  EXPECT_FALSE(answer);
  services.update(1);
  EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace tiltwick::engine
