#include "engine/services/services.h"

#include <gtest/gtest.h>

namespace tiltwick::engine {
namespace {

TEST(ServicesTest, HeadlessServicesAreScriptedAndAnsweredOnceAFrame) {
  Services services = makeServices(true, nullptr);
  ASSERT_NE(services.alertScript, nullptr);
  ASSERT_NE(services.reachabilityScript, nullptr);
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
  services.update(1000.0 / 30);
  EXPECT_EQ(order, (std::vector<std::string>{"alert 2", "ad init"}));
}

}  // namespace
}  // namespace tiltwick::engine
