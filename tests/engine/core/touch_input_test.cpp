// Touches as the platform hands them to the engine, through its frames to a real button.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/image_button.h"
#include "tests/support/harness.h"

namespace tiltwick::engine {
namespace {

// A broken event can carry a point that is not a number; when it is the touch's ending, the
// button it pressed must still let go, and take the next touch as ever.
TEST(TouchInput, AnEndingAtAPointThatIsNoNumberStillLetsGoOfTheButton) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    TouchPhase ending;
    Point at;
  } cases[] = {
      {"lifted nowhere", TouchPhase::ended, {nan, nan}},
      {"lifted at an infinite x", TouchPhase::ended, {inf, 919}},
      {"cancelled nowhere", TouchPhase::cancelled, {90, nan}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    ImageButtonDef def;
    def.normalImage = "closeEditButton-up.png";
    def.pressedImage = "closeEditButton-up.png";
    def.width = 120;
    def.height = 120;
    auto* button = h.engine().stage().root().add<ImageButton>(def);
    button->setPosition(90, 919);
    std::vector<std::string> reports;
    button->onEvent = [&](const ButtonEvent& e) {
      const char* names[] = {"press", "release", "ended", "cancelled"};
      reports.push_back(names[static_cast<int>(e.phase)]);
    };

    h.down(1, 90, 919);
    h.step();
    ASSERT_TRUE(button->isPressed());
    h.engine().queueTouch(1, c.ending, c.at);
    h.step();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->heldTouch(), std::nullopt);
    // Where the finger left is unknown, so it is no release on the button.
    EXPECT_EQ(reports, (std::vector<std::string>{"press", "cancelled"}));

    h.tap(90, 919);  // and a new touch presses it as ever
    EXPECT_EQ(reports, (std::vector<std::string>{"press", "cancelled", "press", "release"}));
  }
}

}  // namespace
}  // namespace tiltwick::engine
