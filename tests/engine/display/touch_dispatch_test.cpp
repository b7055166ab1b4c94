/*
 * Checks which display objects receive a touch, and which points count as inside an object. The
 * dispatch tests feed a stage by hand with a touch id, a phase and a point, and the listeners
 * append what they see to a list of strings, so both the receivers and their order can be compared
 * at once. A listener's return value claims the touch or lets it sink further, while setting focus
 * ties one touch id to one object until that touch ends. The hit tests need no stage: they place
 * shapes directly and probe points around their edges.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tiltwick::engine {
namespace {

// A stage with objects that log every touch they see and claim it or not.
class TouchDispatch : public ::testing::Test {
 protected:
  // The position is the rectangle's centre, so one put at (50, 50) covers 0 to 100 on both axes.
  // The parent owns the object; the returned pointer is for tests that later hide it, remove it or
  // give it another listener.
  Rect* addListener(Group& parent, const std::string& name, float x, float y, bool claims) {
    auto* r = parent.add<Rect>(100.0f, 100.0f);
    r->name = name;
    r->setPosition(x, y);
    r->setTouchListener([this, r, claims](TouchEvent& e) {
      log.push_back(r->name + ":" + phaseName(e.phase) + ":" + std::to_string(e.id));
      return claims;
    });
    return r;
  }
  static std::string phaseName(TouchPhase p) {
    switch (p) {
      case TouchPhase::began: return "began";
      case TouchPhase::moved: return "moved";
      case TouchPhase::ended: return "ended";
      case TouchPhase::cancelled: return "cancelled";
    }
    // Reached only by a value outside the four phases. Leaving out a default case lets the
    // compiler warn when a phase is added and not named here.
    return "?";
  }
  Stage stage;
  std::vector<std::string> log;
};

// Later children lie above earlier ones, so the touch visits them in the reverse of the order they
// are added.
TEST_F(TouchDispatch, UnclaimedTouchFallsThroughToTheNextListenerBeneath) {
  addListener(stage.root(), "bottom", 50, 50, true);
  addListener(stage.root(), "middle", 50, 50, false);
  stage.root().add<Rect>(100.0f, 100.0f)->setPosition(50, 50);  // no listener: ignored
  addListener(stage.root(), "top", 50, 50, false);

  EXPECT_TRUE(stage.dispatchTouch(1, TouchPhase::began, {50, 50}));
  EXPECT_EQ(log, (std::vector<std::string>{"top:began:1", "middle:began:1", "bottom:began:1"}));
}

TEST_F(TouchDispatch, ClaimedTouchStopsAtTheClaimer) {
  addListener(stage.root(), "bottom", 50, 50, true);
  addListener(stage.root(), "top", 50, 50, true);
  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"top:began:1"}));
}

TEST_F(TouchDispatch, NothingUnderTheFingerLeavesTheTouchUnclaimed) {
  // Covers 450 to 550 on both axes, well clear of the touch at (50, 50).
  addListener(stage.root(), "far", 500, 500, true);
  EXPECT_FALSE(stage.dispatchTouch(1, TouchPhase::began, {50, 50}));
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatch, HiddenObjectsAndEverythingInAHiddenGroupTakeNoTouches) {
  addListener(stage.root(), "bottom", 50, 50, true);
  auto* hidden = addListener(stage.root(), "hidden", 50, 50, true);
  hidden->setVisible(false);
  auto* group = stage.root().add<Group>();
  addListener(*group, "inHiddenGroup", 50, 50, true);
  // The child's own visible flag is never changed; hiding the group alone must be enough to keep
  // touches from it.
  group->setVisible(false);

  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"bottom:began:1"}));
}

TEST_F(TouchDispatch, FocusSendsTheRestOfTheTouchToOneObjectWhereverTheFingerGoes) {
  auto* grabber = addListener(stage.root(), "grabber", 50, 50, true);
  addListener(stage.root(), "other", 400, 400, true);
  // Replaces the listener that addListener set, so the log entries from here on carry no id.
  grabber->setTouchListener([&](TouchEvent& e) {
    log.push_back("grabber:" + phaseName(e.phase));
    if (e.phase == TouchPhase::began) e.stage->setFocus(e.id, grabber);
    return true;
  });

  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  // This point is the centre of "other", which would claim the move if focus did not come before
  // position.
  stage.dispatchTouch(1, TouchPhase::moved, {400, 400});
  stage.dispatchTouch(1, TouchPhase::ended, {400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"grabber:began", "grabber:moved", "grabber:ended"}));
  // The listener never gives the focus back; the stage itself clears it when the touch ends.
  EXPECT_EQ(stage.focus(1), nullptr);  // the touch is over
}

// What lies beneath never saw the touch begin, so it gets none of the rest either.
TEST_F(TouchDispatch, ATouchWhoseFocusWasDestroyedGoesNowhere) {
  addListener(stage.root(), "beneath", 50, 50, true);
  auto* grabber = addListener(stage.root(), "grabber", 50, 50, true);
  // This listener logs nothing, so an entry in the log can only come from "beneath".
  grabber->setTouchListener([&](TouchEvent& e) {
    if (e.phase == TouchPhase::began) e.stage->setFocus(e.id, grabber);
    return true;
  });
  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  // The focused object goes in the middle of the touch. The stage must remember that the touch had
  // a focus; treating it as unfocused would let the following move fall to "beneath".
  grabber->removeSelf();
  EXPECT_FALSE(stage.dispatchTouch(1, TouchPhase::moved, {50, 50}));
  EXPECT_FALSE(stage.dispatchTouch(1, TouchPhase::ended, {50, 50}));
  EXPECT_TRUE(log.empty());
  stage.dispatchTouch(2, TouchPhase::began, {50, 50});  // a new touch is dispatched as ever
  EXPECT_EQ(log, (std::vector<std::string>{"beneath:began:2"}));
}

// Claiming a touch is not the same as focusing it. "a" claims the start but sets no focus, so the
// move is dispatched afresh by position and reaches "b", which never saw the touch begin.
TEST_F(TouchDispatch, WithoutFocusMovesGoToWhateverIsUnderTheFinger) {
  addListener(stage.root(), "a", 50, 50, true);
  addListener(stage.root(), "b", 400, 400, true);
  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  stage.dispatchTouch(1, TouchPhase::moved, {400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"a:began:1", "b:moved:1"}));
}

TEST_F(TouchDispatch, TwoFingersKeepTheirOwnIdsAndFocus) {
  auto* left = addListener(stage.root(), "left", 50, 50, true);
  auto* right = addListener(stage.root(), "right", 400, 400, true);
  for (Rect* r : {left, right}) {
    // The rectangle is captured by value, since the loop variable is gone by the time a touch
    // arrives.
    r->setTouchListener([this, r](TouchEvent& e) {
      if (e.phase == TouchPhase::began) e.stage->setFocus(e.id, r);
      log.push_back(r->name + ":" + phaseName(e.phase) + ":" + std::to_string(e.id));
      return true;
    });
  }
  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  stage.dispatchTouch(2, TouchPhase::began, {400, 400});
  stage.dispatchTouch(1, TouchPhase::moved, {400, 400});  // finger 1 slides over the right one
  // Ending finger 2 must clear only its own focus: finger 1 rests on the same point, and its end
  // still has to reach "left".
  stage.dispatchTouch(2, TouchPhase::ended, {400, 400});
  stage.dispatchTouch(1, TouchPhase::ended, {400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"left:began:1", "right:began:2", "left:moved:1",
                                           "right:ended:2", "left:ended:1"}));
}

TEST_F(TouchDispatch, AListenerMayRemoveItselfAndAnotherCandidateSafely) {
  addListener(stage.root(), "bottom", 50, 50, true);
  auto* victim = addListener(stage.root(), "victim", 50, 50, false);
  auto* top = addListener(stage.root(), "top", 50, 50, false);
  // Runs while the stage is still working through the objects under the finger. "victim" is next
  // in line and must be skipped once it is gone, and the listener still uses its captures after
  // removing its own object, so the callable has to last until it returns.
  top->setTouchListener([&, top](TouchEvent&) {
    victim->removeSelf();
    top->removeSelf();
    log.push_back("top removed");
    return false;
  });
  stage.dispatchTouch(1, TouchPhase::began, {50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"top removed", "bottom:began:1"}));
  // Only "bottom" is left, so both removals really took place.
  EXPECT_EQ(stage.root().numChildren(), 1u);
}

// A broken event's point touches nothing, but its touch must still end, or its holder stays held.
TEST_F(TouchDispatch, APointThatIsNoNumberTouchesNothingButAnEndingThereStillEndsTheTouch) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each case puts a NaN or an infinity in at least one coordinate, so a check of x alone or y
  // alone would let some of them through.
  const struct {
    TouchPhase ending;
    Point at;
  } cases[] = {
      {TouchPhase::ended, {nan, 50}}, {TouchPhase::ended, {50, -inf}},
      {TouchPhase::cancelled, {inf, nan}}, {TouchPhase::ended, {nan, nan}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(phaseName(c.ending) + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    Stage fresh;
    std::vector<std::string> seen;
    auto* grabber = fresh.root().add<Rect>(1000.0f, 1000.0f);  // under every finite point here
    // Turning a NaN or an infinity into an int is undefined behaviour, so these casts rely on the
    // stage never passing a bad point on to a listener.
    grabber->setTouchListener([&](TouchEvent& e) {
      if (e.phase == TouchPhase::began) e.stage->setFocus(e.id, grabber);
      seen.push_back(phaseName(e.phase) + " " + std::to_string(static_cast<int>(e.x)) + "," +
                     std::to_string(static_cast<int>(e.y)));
      return true;
    });
    EXPECT_FALSE(fresh.dispatchTouch(2, TouchPhase::began, c.at));  // begins nothing
    fresh.dispatchTouch(1, TouchPhase::began, {40, 60});
    fresh.dispatchTouch(1, TouchPhase::moved, {45, 65});
    EXPECT_FALSE(fresh.dispatchTouch(1, TouchPhase::moved, c.at));  // the last point stays
    // The holder is told "cancelled" even where the phase sent was "ended", and at (45, 65), the
    // last good point, since there is no real place where the finger lifted.
    EXPECT_TRUE(fresh.dispatchTouch(1, c.ending, c.at));
    EXPECT_EQ(seen, (std::vector<std::string>{"began 40,60", "moved 45,65", "cancelled 45,65"}));
    EXPECT_EQ(fresh.focus(1), nullptr);
    // Neither the ended touch 1 nor touch 2, whose start was turned away, may stay on the list.
    EXPECT_TRUE(fresh.activeTouches().empty());
  }
}

// Being over a willing listener is not enough: a move counts only for an id whose start the stage
// has seen.
TEST_F(TouchDispatch, MoveOfATouchThatNeverBeganIsIgnored) {
  addListener(stage.root(), "a", 50, 50, true);
  EXPECT_FALSE(stage.dispatchTouch(7, TouchPhase::moved, {50, 50}));
  EXPECT_TRUE(log.empty());
}

// The reference is an offset from the shape's centre. It is the point that the position places and
// about which rotation and scale work.
struct HitCase {
  const char* what;
  float rotation, xScale, yScale;
  Point reference;
  Point probe;
  bool hit;
};

// A 100 × 20 bar placed at (300, 300); the probe points show how the box turns and stretches.
TEST(HitTest, HonoursRotationScaleAndReferencePoint) {
  // Unturned and unscaled, the bar reaches 50 to each side and 10 up and down. Angles are in
  // degrees and, with y pointing down, turn clockwise. At 45 degrees the probe (330, 330) lies
  // about 42 along the bar, inside its 50, while (330, 270) lies about 42 across it, far beyond
  // its 10. A y scale of 0.2 leaves a half height of 2, so a probe 5 below the centre misses.
  const HitCase cases[] = {
      {"inside, upright", 0, 1, 1, {0, 0}, {345, 305}, true},
      {"beyond the end, upright", 0, 1, 1, {0, 0}, {355, 300}, false},
      {"turned 90: the end now points down", 90, 1, 1, {0, 0}, {300, 345}, true},
      {"turned 90: the old end is empty", 90, 1, 1, {0, 0}, {345, 300}, false},
      {"turned 45 clockwise: lower right", 45, 1, 1, {0, 0}, {330, 330}, true},
      {"turned 45 clockwise: upper right", 45, 1, 1, {0, 0}, {330, 270}, false},
      {"stretched twice as long", 0, 2, 1, {0, 0}, {390, 300}, true},
      {"squashed flat", 0, 1, 0.2f, {0, 0}, {300, 305}, false},
      {"reference at the left end: bar extends right", 0, 1, 1, {-50, 0}, {395, 300}, true},
      {"reference at the left end: nothing to the left", 0, 1, 1, {-50, 0}, {290, 300}, false},
      {"reference at the left end, turned 90 about it", 90, 1, 1, {-50, 0}, {300, 395}, true},
  };
  for (const HitCase& c : cases) {
    Rect bar(100, 20);
    bar.setReferenceOffset(c.reference);
    bar.setPosition(300, 300);
    bar.setRotation(c.rotation);
    bar.setScale(c.xScale, c.yScale);
    EXPECT_EQ(bar.hitTest(c.probe), c.hit) << c.what;
  }
}

TEST(HitTest, ChildOfAMovedGroupIsHitWhereItIsDrawn) {
  Group outer;
  outer.setPosition(100, 0);
  outer.setRotation(90);
  auto* box = outer.add<Rect>(10.0f, 10.0f);
  box->setPosition(50, 0);  // in the group's space: 50 along its turned x axis, i.e. down
  EXPECT_TRUE(box->hitTest({100, 50}));
  // Where the box would be if the group's position counted but its rotation did not.
  EXPECT_FALSE(box->hitTest({150, 0}));
}

TEST(HitTest, ReferencePointKeepsItsOffsetWhenTheImageIsResized) {
  Image spring("spring.png", 30, 160);
  // Given as fractions of the size, but kept from then on as a distance in points.
  spring.setReferencePoint(0.5f, 1.0f);  // bottom centre: 80 below the centre
  spring.setPosition(561, 853);
  spring.setSize(30, 70);
  // Resized about its centre, the reference point stays 80 below it: the picture spans 738..808.
  EXPECT_TRUE(spring.hitTest({561, 740}));
  // Had the reference point moved to the new bottom edge, 35 below the centre, the picture would
  // span 783 to 853 and both results would be the other way round.
  EXPECT_FALSE(spring.hitTest({561, 850}));
}

}  // namespace
}  // namespace tiltwick::engine
