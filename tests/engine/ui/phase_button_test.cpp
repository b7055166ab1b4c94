/*
 * Presses a button through the stage's touch dispatch and checks the phase names its handler
 * receives. A lift on the button ends the touch, while a lift elsewhere and a real cancel both
 * report "cancelled". The fixture puts a single logging button on a stage, and one test swaps that
 * handler for one that removes the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/phase_button.h"

namespace tiltwick::engine {
namespace {

class PhaseButtonTest : public ::testing::Test {
 protected:
  PhaseButtonTest() {
    button = stage.root().add<PhaseButton>(PhaseButtonDef{"up.png", "down.png", 100, 100});
    // The 100 × 100 box is centred here, so it covers 150 to 250 on both axes: (230, 210) is on it
    // and (400, 400) is off it.
    button->setPosition(200, 200);
    button->onEvent = [this](const PhaseButtonEvent& e) {
      log.push_back(phaseButtonPhaseName(e.phase));
      EXPECT_EQ(e.target, button);
    };
  }
  void touch(TouchPhase phase, float x, float y) { stage.dispatchTouch(1, phase, {x, y}); }

  Stage stage;
  PhaseButton* button;
  std::vector<std::string> log;
};

TEST_F(PhaseButtonTest, ReportsBeganThenEndedOverItOrCancelledOffIt) {
  struct Case {
    const char* what;
    TouchPhase end;
    Point liftAt;
    const char* last;
  };
  const Case cases[] = {{"lifted on it", TouchPhase::ended, {230, 210}, "ended"},
                        {"lifted off it", TouchPhase::ended, {400, 400}, "cancelled"},
                        {"cancelled", TouchPhase::cancelled, {200, 200}, "cancelled"}};
  // All cases share one button, so each must leave it unpressed for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    touch(TouchPhase::began, 200, 200);
    EXPECT_TRUE(button->button().isPressed());
    touch(TouchPhase::moved, c.liftAt.x, c.liftAt.y);
    touch(c.end, c.liftAt.x, c.liftAt.y);
    EXPECT_EQ(log, (std::vector<std::string>{"began", c.last}));
    EXPECT_FALSE(button->button().isPressed());
  }
}

TEST_F(PhaseButtonTest, AHandlerMayRemoveItsButton) {
  // Removal happens during the press. The lift then finds no button, so "began" stays the only
  // entry, and the checks read the stage and not the dangling pointer.
  button->onEvent = [this](const PhaseButtonEvent& e) {
    log.push_back(phaseButtonPhaseName(e.phase));
    e.target->removeSelf();
  };
  touch(TouchPhase::began, 200, 200);
  touch(TouchPhase::ended, 200, 200);
  EXPECT_EQ(log, std::vector<std::string>{"began"});
  EXPECT_EQ(stage.root().numChildren(), 0u);
}

}  // namespace
}  // namespace tiltwick::engine
