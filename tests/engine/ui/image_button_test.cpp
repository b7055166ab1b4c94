// The button's phases, looks, focus and fingers, through the stage's own touch dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/stage.h"
#include "engine/ui/image_button.h"
#include "tests/support/recording_painter.h"

namespace tiltwick::engine {
namespace {

using test_support::PaintCall;
using test_support::RecordingPainter;

// The switch has no default, so a compiler can warn when a phase is added without a name. The "?"
// covers a value outside the enumerators.
std::string phaseName(ButtonPhase p) {
  switch (p) {
    case ButtonPhase::press: return "press";
    case ButtonPhase::release: return "release";
    case ButtonPhase::ended: return "ended";
    case ButtonPhase::cancelled: return "cancelled";
  }
  return "?";
}

// Two 120 × 120 buttons, left at (90, 919) and right at (512, 919), over a listener that logs
// whatever reaches it.
class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    // Added before the buttons, so it lies beneath them. Centred at (300, 512), it spans x 0 to
    // 600 and y 0 to 1024 and catches what the buttons let through.
    auto* floor = stage.root().add<Rect>(600.0f, 1024.0f);
    floor->setPosition(300, 512);
    floor->setTouchListener([this](TouchEvent&) {
      log.push_back("floor");
      // True marks the touch as handled.
      return true;
    });
    left = addButton("leftButton", 90, 919);
    right = addButton("rightButton", 512, 919);
  }
  ImageButton* addButton(const std::string& id, float x, float y) {
    ImageButtonDef def;
    def.normalImage = id + "-up.png";
    def.pressedImage = id + "-press.png";
    def.width = 120;
    def.height = 120;
    def.id = id;
    auto* b = stage.root().add<ImageButton>(def);
    // Position is the button's centre: left covers x 30 to 150 and right x 452 to 572, both y 859
    // to 979. The touch points in the tests are chosen against these boxes.
    b->setPosition(x, y);
    // Writes entries such as "leftButton:press", so one list shows the order of reports across
    // both buttons and the floor.
    b->onEvent = [this](const ButtonEvent& e) { log.push_back(e.target->idName() + ":" + phaseName(e.phase)); };
    return b;
  }
  void touch(int id, TouchPhase phase, float x, float y) { stage.dispatchTouch(id, phase, {x, y}); }
  // Checks both pictures, so a button that shows the two at once, or neither, does not count as
  // pressed.
  static bool showsPressed(const ImageButton& b) {
    return b.pressedPicture().isVisible() && !b.normalPicture().isVisible();
  }

  Stage stage;
  // Plain pointers into the stage, which owns the buttons; they are valid only until the button is
  // removed.
  ImageButton* left = nullptr;
  ImageButton* right = nullptr;
  std::vector<std::string> log;
};

TEST_F(Buttons, DownAndUpOnTheButtonIsPressThenRelease) {
  touch(1, TouchPhase::began, 90, 919);
  EXPECT_TRUE(showsPressed(*left));
  // The press ties touch 1 to this button, which is why later moves and the lift reach it wherever
  // they happen.
  EXPECT_EQ(stage.focus(1), left);
  // The lift is a little away from the press but still inside the box, which is enough for a
  // release.
  touch(1, TouchPhase::ended, 95, 925);
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "leftButton:release"}));
  EXPECT_FALSE(showsPressed(*left));
  EXPECT_TRUE(left->normalPicture().isVisible());
}

TEST_F(Buttons, LiftedOffTheButtonIsEndedAndNeverRelease) {
  touch(1, TouchPhase::began, 90, 919);
  // Sliding off and back changes the look but reports nothing; the log below holds only the press
  // and the final lift.
  touch(1, TouchPhase::moved, 300, 500);
  EXPECT_FALSE(showsPressed(*left));  // the finger left it: the normal look is back
  touch(1, TouchPhase::moved, 100, 910);
  EXPECT_TRUE(showsPressed(*left));  // and came back
  touch(1, TouchPhase::moved, 300, 500);
  touch(1, TouchPhase::ended, 300, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "leftButton:ended"}));
  EXPECT_FALSE(showsPressed(*left));
}

TEST_F(Buttons, ATouchThatBeganElsewhereAndSlidOnDoesNotPressIt) {
  touch(1, TouchPhase::began, 300, 500);
  touch(1, TouchPhase::moved, 90, 919);
  EXPECT_FALSE(showsPressed(*left));
  touch(1, TouchPhase::ended, 90, 919);
  // The floor logs each event it receives, so a single entry also shows that neither the move nor
  // the lift got through the button to it.
  EXPECT_EQ(log, (std::vector<std::string>{"floor"}));  // only the floor saw the touch begin
}

TEST_F(Buttons, ASlideOntoTheButtonIsSwallowedWithoutAReport) {
  // A touch that began on nothing that listens reaches the button only by sliding on.
  stage.root().child(0)->setTouchListener(nullptr);
  touch(1, TouchPhase::began, 300, 500);
  touch(1, TouchPhase::moved, 90, 919);
  touch(1, TouchPhase::ended, 90, 919);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(showsPressed(*left));
}

TEST_F(Buttons, ACancelledTouchReportsCancelledAndRestoresTheLook) {
  touch(1, TouchPhase::began, 90, 919);
  // Cancels through the stage and not by a touch event; the held button must still hear of it and
  // drop its pressed look.
  stage.cancelAllTouches();
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "leftButton:cancelled"}));
  EXPECT_FALSE(showsPressed(*left));
}

TEST_F(Buttons, TheButtonKeepsItsTouchWhereverTheFingerGoes) {
  touch(1, TouchPhase::began, 90, 919);
  touch(1, TouchPhase::moved, 512, 919);  // over the other button
  // The lift is on the right button but off the left one, which owns the touch, so it is "ended"
  // for left and nothing at all for right.
  touch(1, TouchPhase::ended, 512, 919);
  EXPECT_FALSE(showsPressed(*right));
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "leftButton:ended"}));
}

TEST_F(Buttons, TwoFingersHoldTwoButtonsAtOnce) {
  touch(1, TouchPhase::began, 90, 919);
  touch(2, TouchPhase::began, 512, 919);
  EXPECT_TRUE(showsPressed(*left));
  EXPECT_TRUE(showsPressed(*right));
  // Each finger has its own hold: lifting finger 2 releases the right button and must leave the
  // left one pressed for finger 1.
  touch(2, TouchPhase::ended, 512, 919);
  EXPECT_TRUE(showsPressed(*left));
  EXPECT_FALSE(showsPressed(*right));
  touch(1, TouchPhase::moved, 300, 300);
  touch(1, TouchPhase::ended, 300, 300);
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "rightButton:press",
                                           "rightButton:release", "leftButton:ended"}));
}

TEST_F(Buttons, ASecondFingerOnAHeldButtonChangesNothing) {
  touch(1, TouchPhase::began, 90, 919);
  // This point is inside the left button. The second finger neither presses it again nor falls
  // through to the floor, and its lift must not release the button that finger 1 still holds.
  touch(2, TouchPhase::began, 100, 900);
  touch(2, TouchPhase::ended, 100, 900);
  EXPECT_TRUE(showsPressed(*left));
  touch(1, TouchPhase::ended, 90, 919);
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press", "leftButton:release"}));
}

TEST_F(Buttons, ADisabledButtonSwallowsTouchesAndDoesNothing) {
  left->setEnabled(false);
  touch(1, TouchPhase::began, 90, 919);
  EXPECT_FALSE(showsPressed(*left));
  touch(1, TouchPhase::ended, 90, 919);
  EXPECT_TRUE(log.empty());  // neither a report nor the floor beneath
}

TEST_F(Buttons, DisablingAHeldButtonDropsItsTouchSilently) {
  touch(1, TouchPhase::began, 90, 919);
  // Disabling forgets the held touch at once. Enabling it again before the lift must not bring the
  // hold back, so the lift on the button reports nothing.
  left->setEnabled(false);
  EXPECT_FALSE(showsPressed(*left));
  left->setEnabled(true);
  touch(1, TouchPhase::ended, 90, 919);
  EXPECT_EQ(log, (std::vector<std::string>{"leftButton:press"}));
}

TEST_F(Buttons, AHiddenButtonTakesNoTouch) {
  // Unlike a disabled button, a hidden one lets the touch pass to what lies beneath.
  left->setVisible(false);
  touch(1, TouchPhase::began, 90, 919);
  EXPECT_EQ(log, (std::vector<std::string>{"floor"}));
}

TEST_F(Buttons, AReleaseHandlerAloneRunsOnlyOnRelease) {
  int releases = 0;
  // Clears the logging handler, so the button has to work with onRelease as its only handler.
  left->onEvent = nullptr;
  left->onRelease = [&](const ButtonEvent& e) {
    EXPECT_EQ(e.phase, ButtonPhase::release);
    ++releases;
  };
  touch(1, TouchPhase::began, 90, 919);
  // Three touches follow: one lifted off the button, one cancelled and one lifted on it. Only the
  // last may count.
  touch(1, TouchPhase::ended, 300, 300);  // ended
  touch(2, TouchPhase::began, 90, 919);
  stage.cancelAllTouches();
  touch(3, TouchPhase::began, 90, 919);
  touch(3, TouchPhase::ended, 90, 919);
  EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, AHandlerMayRemoveItsOwnButton) {
  // The handler belongs to the button it removes, so it captures nothing and reads nothing after
  // removeSelf. The left pointer must not be used once the release has run.
  left->onEvent = [](const ButtonEvent& e) {
    if (e.phase == ButtonPhase::release) e.target->removeSelf();
  };
  touch(1, TouchPhase::began, 90, 919);
  touch(1, TouchPhase::ended, 90, 919);
  EXPECT_EQ(stage.root().numChildren(), 2u);  // the floor and the right button
  touch(2, TouchPhase::began, 90, 919);
  EXPECT_EQ(log, (std::vector<std::string>{"floor"}));
}

TEST(ButtonLook, ThePressedPictureShowsAtItsAlphaAndTheTextIsCentredOnTop) {
  ImageButtonDef def;
  // Both pictures use the same file, so the alpha is what tells the pressed look from the normal
  // one.
  def.normalImage = "button-home.png";
  def.pressedImage = "button-home.png";
  def.width = 50;
  def.height = 50;
  def.pressedAlpha = 0.5f;
  def.text = "HOME";
  def.font = "DroidSans-Bold";
  def.fontSize = 20;
  Stage stage;
  auto* b = stage.root().add<ImageButton>(def);
  b->setPosition(300, 750);

  // Each call uses a new painter, so the result holds one drawing only. The plain transform and
  // alpha of 1 let the checks read content points and the button's own alpha.
  auto draw = [&] {
    RecordingPainter painter;
    stage.root().draw(painter, Affine{}, 1);
    return painter.calls;
  };
  auto idle = draw();
  // One picture and one text: the picture that is not showing must make no paint call.
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_FLOAT_EQ(idle[0].alpha, 1);
  EXPECT_EQ(idle[1].kind, PaintCall::Kind::text);
  EXPECT_EQ(idle[1].file, "HOME");
  EXPECT_EQ(idle[1].style.font, "DroidSans-Bold");
  EXPECT_FLOAT_EQ(idle[1].style.size, 20);
  EXPECT_EQ(idle[1].style.color.r, 255);  // white unless told
  EXPECT_FLOAT_EQ(idle[1].centre().x, 300);
  EXPECT_FLOAT_EQ(idle[1].centre().y, 750);

  stage.dispatchTouch(1, TouchPhase::began, {300, 750});
  auto held = draw();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].kind, PaintCall::Kind::image);
  EXPECT_FLOAT_EQ(held[0].alpha, 0.5f);  // the pressed picture alone, at its alpha
  EXPECT_FLOAT_EQ(held[0].size.width, 50);
}

TEST(ButtonIds, AnIdMayBeANameAListOrNothingAndANumberRidesAlong) {
  ImageButtonDef def;
  def.width = def.height = 85;
  def.property = 26;
  ImageButton level(def);
  EXPECT_EQ(level.idName(), "");
  EXPECT_EQ(level.property, 26);

  def.id = std::vector<std::string>{"2940012345678", "123456789", "com.example.app"};
  ImageButton banner(def);
  // std::get throws if the id holds another kind of value, so this checks the kind as well as the
  // length.
  EXPECT_EQ(std::get<std::vector<std::string>>(banner.id).size(), 3u);
  // A list is not a name, so idName is empty here just as it is for a button with no id.
  EXPECT_EQ(banner.idName(), "");

  def.id = std::string("editButton");
  EXPECT_EQ(ImageButton(def).idName(), "editButton");
}

TEST(ButtonPlacement, AButtonPlacedByItsTopLeftCornerIsHitOnItsBox) {
  ImageButtonDef def;
  def.width = 600;
  def.height = 90;
  Stage stage;
  auto* b = stage.root().add<ImageButton>(def);
  // Makes the position the top-left corner, so the box covers x 0 to 600 and y 96 to 186. The
  // touch at y 100 is inside and the one at y 90 is 6 points above. Placed by its centre, the
  // button would take both.
  b->setReferencePoint(0, 0);
  b->setPosition(0, 96);
  int presses = 0;
  // The comparison adds 1 for a press and 0 for any other phase.
  b->onEvent = [&](const ButtonEvent& e) { presses += e.phase == ButtonPhase::press; };
  stage.dispatchTouch(1, TouchPhase::began, {5, 100});
  stage.dispatchTouch(2, TouchPhase::began, {5, 90});  // above it
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace tiltwick::engine
