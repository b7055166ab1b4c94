#pragma once
// A headless engine with the ads and rating services loaded as the start-up loads them, on a
// tiny scene of its own; the device can stand in for an Android phone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "libs/ads/ads_lib.h"
#include "libs/rate_app/rate_app_lib.h"
#include "tests/support/harness.h"

namespace tiltwick::libs::test {

class EmptyScene : public engine::Scene {};

inline engine::DeviceInfo androidPhone(std::optional<int> apiLevel) {
  return {.platformName = "Android", .platformVersion = "9", .androidApiLevel = apiLevel};
}

struct ServicesFixture {
  ServicesFixture() {
    engine().scenes().registerScene("empty", [] { return std::make_unique<EmptyScene>(); });
    h.enter("empty");
  }

  engine::Engine& engine() { return h.engine(); }
  engine::Services& services() { return h.engine().services(); }
  engine::StandInAdPlugin& ads() { return h.engine().services().ads; }
  engine::Device& device() { return h.engine().device(); }
  const engine::DocumentsFolder& docs() { return h.engine().documents(); }
  std::string ratingFile() { return docs().read(kRatingFileName).value_or("<missing>"); }
  void writeRatingFile(const std::string& text) { ASSERT_TRUE(docs().replace(kRatingFileName, text)); }
  void setOnline(bool online) { services().reachabilityScript->setReachable(online); }
  const std::vector<engine::AlertRecord>& alerts() { return services().alert->shownAlerts(); }

  testing::Harness h;
  SharedState shared;
};

}  // namespace tiltwick::libs::test
