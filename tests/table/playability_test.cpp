// Launches from every pull of the plunger, on the real table, headless: each one leaves the lane.
#include <gtest/gtest.h>

#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

TEST(Playability, EveryLaunchFromEveryPullLeavesTheShooterLane) {
  TableFixture f;
  f.enter();
  f.readyForPlay();
  std::vector<std::string> stuck;
  for (int launch = 0; launch < 500; ++launch) {
    const float plungerY = 765.0f + 90.0f * static_cast<float>(launch) / 499.0f;  // 765 … 855
    f.scene().bodies().ball->setPosition(559, 600);
    f.ballBody().setLinearVelocity(0, 0);
    f.scene().laneGate().open();
    f.h.step(20);
    f.launch(plungerY - 765.0f);
    bool left = false;
    for (int frame = 0; frame < 90 && !left; ++frame) {
      f.h.step();
      left = !inShooterLane(f.ball());
    }
    if (!left && stuck.size() < 10) stuck.push_back("plunger at y " + std::to_string(plungerY));
  }
  EXPECT_TRUE(stuck.empty()) << ::testing::PrintToString(stuck);
}

}  // namespace
}  // namespace tiltwick::table::test
