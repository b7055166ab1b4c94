#pragma once
// A headless engine with the alert module loaded and a listener beneath the popups that logs
// every touch that reaches it.
#include <gtest/gtest.h>

#include <string>

#include "libs/alerts/alerts.h"
#include "tests/support/harness.h"
#include "tests/support/touches_beneath.h"

namespace tiltwick::libs {

class AlertsTest : public ::testing::Test {
 protected:
  engine::Engine& engine() { return harness.engine(); }
  // One frame with this touch in it.
  void touch(int id, engine::TouchPhase phase, float x, float y) {
    engine().queueTouch(id, phase, {x, y});
    harness.step();
  }

  testing::Harness harness;
  testing::TouchesBeneath touchesBeneath{engine()};
  Alerts alerts{engine().stage(), engine().schedulers(), engine().renderTarget().assets()};
};

}  // namespace tiltwick::libs
