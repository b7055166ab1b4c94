#pragma once
// A headless engine with the alert module loaded and a listener beneath the popups that logs
// every touch that reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "libs/alerts/alerts.h"
#include "tests/support/harness.h"

namespace tiltwick::libs {

class AlertsTest : public ::testing::Test {
 protected:
  AlertsTest() {
    beneath = engine().stage().root().add<engine::Rect>(768.0f, 1136.0f);
    beneath->setPosition(300, 512);
    beneath->setTouchListener([this](engine::TouchEvent& e) {
      touchesBeneath.push_back(e.phase);
      return true;
    });
  }
  engine::Engine& engine() { return harness.engine(); }
  // One frame with this touch in it.
  void touch(int id, engine::TouchPhase phase, float x, float y) {
    engine().queueTouch(id, phase, {x, y});
    harness.step();
  }

  testing::Harness harness;
  engine::Rect* beneath;
  std::vector<engine::TouchPhase> touchesBeneath;
  Alerts alerts{engine().stage(), engine().schedulers(), engine().renderTarget().assets()};
};

}  // namespace tiltwick::libs
