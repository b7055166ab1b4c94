/*
 * Checks how the contacts of a world step reach the bodies' listeners. A step gathers its
 * contacts, and the listeners hear them once the objects stand at their new places, in the order
 * they happened and the pair's first body before its second. Most tests write what is heard into a
 * log as "self:phase:other" and compare it with the expected lines or with lastContacts(), which
 * holds only the latest step. The later tests check the velocities a contact carries, and that a
 * handler may change, remove or destroy what it was told about, or stop the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A ball a few points above a floor, landing within a few frames.
class Landing : public PhysicsTest {
 protected:
  // The base class goes first, as the bodies are added to its world. The ball's lowest point is at
  // 480 and the floor's top at 490, a fall of about a quarter of a second.
  void SetUp() override {
    PhysicsTest::SetUp();
    floorObject = rect(300, 500, 600, 20, "floor");
    floorBody = &world.addBody(*floorObject, def(BodyType::staticBody));
    ballObject = circle(300, 470, 10, "ball");
    ballBody = &world.addBody(*ballObject, def(BodyType::dynamicBody));
  }

  // Steps until the log grows, at most a second.
  void stepUntilHeard() {
    // Stops right after the step that was heard, so lastContacts() still describes it. At least
    // one listener must write to the log, or the wait ends in a failure.
    const std::size_t before = log.size();
    for (int i = 0; i < 30 && log.size() == before; ++i) world.step();
    ASSERT_GT(log.size(), before) << "no contact in a second";
  }

  // Borrowed pointers: the layer holds the objects and the world the bodies, so a pair is dead
  // once its object or body is removed.
  Rect* floorObject = nullptr;
  Body* floorBody = nullptr;
  Circle* ballObject = nullptr;
  Body* ballBody = nullptr;
  std::vector<std::string> log;
};

TEST_F(Landing, BothBodiesHearBeganThenEndedWithTheOthersName) {
  floorBody->setCollisionListener(recordInto(log));
  ballBody->setCollisionListener([&](const Contact& c) {
    recordInto(log)(c);
    EXPECT_EQ(c.otherObject.get(), floorObject);
    // The step is over: the object already stands where its body went.
    EXPECT_FLOAT_EQ(ballObject->y(), ballBody->position().y);
  });
  stepUntilHeard();
  // Unordered, because which of the two counts as the pair's first body is not fixed here; the
  // check after it takes the order from the contact log.
  EXPECT_THAT(log, UnorderedElementsAre("ball:began:floor", "floor:began:ball"));
  ASSERT_EQ(world.lastContacts().size(), 1u);
  // The pair's first body hears it first.
  EXPECT_EQ(log[0].substr(0, log[0].find(':')), world.lastContacts()[0].nameA);

  log.clear();
  // 600 points a second upwards is 20 points a frame, enough to part the two at once.
  ballBody->setLinearVelocity(0, -600);
  stepUntilHeard();
  EXPECT_THAT(log, UnorderedElementsAre("ball:ended:floor", "floor:ended:ball"));
  world.step();
  EXPECT_TRUE(world.lastContacts().empty());
}

TEST_F(Landing, ContactsOfOneStepArriveInTheOrderTheyHappenedEachToAThenB) {
  Circle* second = circle(200, 470, 10, "second");
  Body& secondBody = world.addBody(*second, def(BodyType::dynamicBody));
  Circle* third = circle(400, 470, 10, "third");
  Body& thirdBody = world.addBody(*third, def(BodyType::dynamicBody));
  // All four write into one log, so it shows the order across bodies and not only within each.
  for (Body* b : {floorBody, ballBody, &secondBody, &thirdBody}) b->setCollisionListener(recordInto(log));
  stepUntilHeard();
  std::vector<std::string> expected;
  for (const ContactLogEntry& e : world.lastContacts()) {
    expected.push_back(e.nameA + ":began:" + e.nameB);
    expected.push_back(e.nameB + ":began:" + e.nameA);
  }
  EXPECT_EQ(world.lastContacts().size(), 3u) << "all three land in the same frame";
  EXPECT_EQ(log, expected);
}

TEST_F(Landing, SensorReportsTheBallAndLetsItThrough) {
  floorBody->setSensor(true);
  EXPECT_TRUE(floorBody->isSensor());
  floorBody->setCollisionListener(recordInto(log));
  // In a second the ball falls about 147 points. It is clear of the floor, whose underside is at
  // 510, once its centre passes 520, so both phases fit in.
  steps(30);
  EXPECT_THAT(log, ElementsAre("floor:began:ball", "floor:ended:ball"));
  EXPECT_GT(ballObject->y(), 530);
}

TEST_F(Landing, ABodyThatStaysInTouchThroughATypeChangeHearsNothingNew) {
  // As with a flipper: the ball lands on a moving body, whose listener-side rule makes it static.
  floorBody->setType(BodyType::kinematicBody);
  floorBody->setCollisionListener(recordInto(log));
  ballBody->setCollisionListener([&](const Contact& c) {
    recordInto(log)(c);
    // Box2D drops a body's contacts when its type changes and finds them again in a later step.
    // Neither may be heard as ended or began, since the two never parted.
    if (c.phase == ContactPhase::began) c.other->setType(BodyType::staticBody);
    EXPECT_EQ(c.other->type(), BodyType::staticBody);  // at once
  });
  stepUntilHeard();
  steps(30);
  floorBody->setType(BodyType::kinematicBody);  // and between frames, back and forth
  steps(3);
  floorBody->setType(BodyType::staticBody);
  steps(3);
  EXPECT_THAT(log, UnorderedElementsAre("ball:began:floor", "floor:began:ball"));

  ballBody->setLinearVelocity(0, -600);
  steps(10);
  // The real parting must still be reported, and once only, so the pair is still known after all
  // the type changes.
  EXPECT_EQ(std::count(log.begin(), log.end(), "ball:ended:floor"), 1);
}

TEST_F(Landing, AContactATypeChangeEndsIsReportedEnded) {
  floorBody->setSensor(true);
  // Without gravity the ball stays inside the sensor, so only the type change can end this
  // contact.
  world.setGravity(0, 0);
  ballObject->setPosition(300, 500);  // inside the sensor
  floorBody->setCollisionListener(recordInto(log));
  stepUntilHeard();
  EXPECT_EQ(log.back(), "floor:began:ball");
  ballBody->setType(BodyType::staticBody);  // two static bodies do not touch
  world.step();
  EXPECT_EQ(log.back(), "floor:ended:ball");
}

// Both bodies' velocities come with the contact as they met: a ball that bounces back off the floor
// in the same step is heard still falling, whether the contact began in a sub-step's collide phase
// (the slow ball, already within touching distance) or at a time of impact (the fast one).
TEST_F(Landing, AContactCarriesTheVelocitiesTheBodiesMetAtNotThoseAfterTheBounce) {
  world.setGravity(0, 0);
  // The fixture's own ball goes, so that only the balls made below meet the floor.
  ballObject->removeSelf();
  BodyDef bouncy = def(BodyType::dynamicBody);
  bouncy.fixtures = {circleRecord(10, 1.0f)};
  bouncy.bullet = true;
  for (const float speed : {60.0f, 600.0f, 3000.0f}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    // Half a frame above the floor: it lands and leaves again within the first frame.
    Circle* ball = circle(300, 490 - 10 - speed / 60 + 0.1f, 10, "ball");
    Body& body = world.addBody(*ball, bouncy);
    // The sideways 40 lets the checks see both components and is not touched by the bounce at the
    // moment of meeting.
    body.setLinearVelocity(40, speed);
    std::vector<Contact> heardByBall, heardByFloor;
    body.setCollisionListener([&](const Contact& c) { heardByBall.push_back(c); });
    // Set anew in each round, because the lambda refers to that round's own vector.
    floorBody->setCollisionListener([&](const Contact& c) { heardByFloor.push_back(c); });
    world.step();
    ASSERT_FALSE(heardByBall.empty());
    ASSERT_EQ(heardByBall[0].phase, ContactPhase::began);
    EXPECT_NEAR(heardByBall[0].selfVelocity.x, 40, 0.01f);
    EXPECT_NEAR(heardByBall[0].selfVelocity.y, speed, 0.01f);
    EXPECT_FLOAT_EQ(heardByBall[0].otherVelocity.x, 0);
    EXPECT_FLOAT_EQ(heardByBall[0].otherVelocity.y, 0);
    EXPECT_LT(body.linearVelocity().y, 0) << "bounced by the end of the frame";
    ASSERT_FALSE(heardByFloor.empty());
    EXPECT_FLOAT_EQ(heardByFloor[0].selfVelocity.y, 0);
    // The floor hears the same meeting with the sides swapped, so its other velocity is the ball's
    // own.
    EXPECT_FLOAT_EQ(heardByFloor[0].otherVelocity.x, heardByBall[0].selfVelocity.x);
    EXPECT_FLOAT_EQ(heardByFloor[0].otherVelocity.y, heardByBall[0].selfVelocity.y);
    // Ended: as they parted, the ball already on its way up.
    for (int i = 0; i < 5 && heardByBall.back().phase != ContactPhase::ended; ++i) world.step();
    ASSERT_EQ(heardByBall.back().phase, ContactPhase::ended);
    EXPECT_LT(heardByBall.back().selfVelocity.y, 0);
    ball->removeSelf();
  }
}

// One change made from inside a handler. act runs in the ball's listener when the contact begins,
// check after all the steps; a case that destroys the ball must not use the pointer check
// receives.
struct HandlerCase {
  const char* what;
  std::function<void(PhysicsWorld&, const Contact&)> act;
  std::function<void(PhysicsWorld&, Group&, Circle* ball)> check;
};

const HandlerCase handlerCases[] = {
    {"the floor turns sensor", [](PhysicsWorld&, const Contact& c) { c.other->setSensor(true); },
     [](PhysicsWorld&, Group&, Circle* ball) { EXPECT_GT(ball->y(), 520); }},
    {"the ball turns static", [](PhysicsWorld&, const Contact& c) { c.self->setType(BodyType::staticBody); },
     [](PhysicsWorld& w, Group&, Circle* ball) {
       // Resting on the floor the ball's centre is at 480, so below 482 means it stopped there.
       // The cases that expect more than 520 have it fallen right through.
       EXPECT_LT(ball->y(), 482);
       EXPECT_EQ(w.bodyOf(*ball)->type(), BodyType::staticBody);
     }},
    {"the ball removes its own body", [](PhysicsWorld& w, const Contact& c) { w.removeBody(*c.self); },
     [](PhysicsWorld& w, Group& layer, Circle* ball) {
       EXPECT_EQ(w.bodyCount(), 1u);
       // Removing a body leaves its object in the layer; the ball just stays where it was.
       EXPECT_EQ(layer.numChildren(), 2u);
       EXPECT_LT(ball->y(), 482);
     }},
    {"the ball removes the floor's body", [](PhysicsWorld& w, const Contact& c) { w.removeBody(*c.other); },
     [](PhysicsWorld& w, Group&, Circle* ball) {
       EXPECT_EQ(w.bodyCount(), 1u);
       EXPECT_GT(ball->y(), 520);
     }},
    {"the ball's object is destroyed", [](PhysicsWorld&, const Contact& c) { c.self->object()->removeSelf(); },
     [](PhysicsWorld& w, Group& layer, Circle*) {
       // Destroying an object takes its body along, so only the floor's remains.
       EXPECT_EQ(w.bodyCount(), 1u);
       EXPECT_EQ(layer.numChildren(), 1u);
     }},
    {"the floor's object is destroyed", [](PhysicsWorld&, const Contact& c) { c.otherObject->removeSelf(); },
     [](PhysicsWorld& w, Group& layer, Circle* ball) {
       EXPECT_EQ(w.bodyCount(), 1u);
       EXPECT_EQ(layer.numChildren(), 1u);
       EXPECT_GT(ball->y(), 520);
     }},
    {"the world is stopped", [](PhysicsWorld& w, const Contact&) { w.stop(); },
     [](PhysicsWorld& w, Group& layer, Circle*) {
       // Stopping removes every body but leaves both objects in place.
       EXPECT_EQ(w.bodyCount(), 0u);
       EXPECT_EQ(layer.numChildren(), 2u);
     }},
};

TEST(ContactHandlerChanges, TakeEffectAfterTheStepAndBreakNothing) {
  for (const HandlerCase& hc : handlerCases) {
    SCOPED_TRACE(hc.what);
    // A new world for each case, as some leave it stopped or short of a body. The layer is
    // declared after it and so goes first, while the world still exists.
    PhysicsWorld world;
    Group layer;
    world.start();
    Rect* floor = layer.add<Rect>(600.0f, 20.0f);
    floor->setPosition(300, 500);
    floor->name = "floor";
    Circle* ball = layer.add<Circle>(10.0f);
    ball->setPosition(300, 470);
    ball->name = "ball";
    BodyDef floorDef;
    floorDef.type = BodyType::staticBody;
    Body& floorBody = world.addBody(*floor, floorDef);
    Body& ballBody = world.addBody(*ball, BodyDef{});

    int heard = 0;
    // No listener may be handed a dead body: if the ball's handler removes one, the floor either
    // heard of the contact before or does not hear of it.
    const auto bothAlive = [&](const Contact& c) {
      ++heard;
      EXPECT_TRUE(c.self->isAlive());
      EXPECT_TRUE(c.other->isAlive());
    };
    floorBody.setCollisionListener(bothAlive);
    ballBody.setCollisionListener([&](const Contact& c) {
      bothAlive(c);
      // Only on began, so that an ended contact later on does not make the same change twice.
      if (c.phase == ContactPhase::began) hc.act(world, c);
      EXPECT_EQ(c.otherName, "floor");  // still readable after the change
    });
    for (int i = 0; i < 30; ++i) world.step();
    EXPECT_GE(heard, 1);
    hc.check(world, layer, ball);
  }
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
