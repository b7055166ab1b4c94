/*
 * Fires small balls so fast that they cross about 67 points in a frame, more than the thickness of
 * what stands in their way, and checks that none gets through. A ball is built as a bullet with
 * its velocity already set, then the world is stepped and the ball's place is read after each
 * step. The targets are a thin static wall and a bar swinging on a motor, with many starts and
 * angles because a miss in the collision test depends on where a step happens to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

constexpr float ballRadius = 19;
constexpr float launchSpeed = 2000;  // points per second

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

class FastBall : public PhysicsTest {
 protected:
  // The heading is in degrees from the right, and positive turns downwards: -60 flies up to the
  // right and 90 straight down.
  Circle* fire(float x, float y, float headingDegrees, float speed = launchSpeed) {
    // Drawn with radius 22, but the fixture is smaller; the distances in the tests go by
    // ballRadius.
    Circle* object = circle(x, y, 22, "ball");
    BodyDef d = def(BodyType::dynamicBody);
    FixtureRecord fixture = circleRecord(ballRadius, 0.2f);
    fixture.density = 0.7f;
    d.fixtures = {fixture};
    d.bullet = true;
    d.allowSleep = false;
    Body& body = world.addBody(*object, d);
    body.setLinearVelocity(speed * std::cos(radians(headingDegrees)), speed * std::sin(radians(headingDegrees)));
    return object;
  }
};

TEST_F(FastBall, KeepsItsSpeedInFreeFlight) {
  world.setGravity(0, 0);
  for (const float speed : {2000.0f, 4000.0f}) {
    Circle* ball = fire(100, 500, 0, speed);
    world.step();
    EXPECT_NEAR(world.bodyOf(*ball)->linearVelocity().x, speed, 1.0f);
    // Box2D limits how far a body may move in a single solver step. These speeds need 67 and 133
    // points a frame, and none of it may be cut off.
    EXPECT_NEAR(ball->x(), 100 + speed / 30, 0.1f);
    ball->removeSelf();
  }
}

TEST_F(FastBall, DoesNotPassAThinStaticWall) {
  const float wallX = 300, wallHalfWidth = 7.5f;
  world.addBody(*rect(wallX, 500, 2 * wallHalfWidth, 3000), def(BodyType::staticBody));
  for (const float heading : {-60.0f, -40.0f, -20.0f, 0.0f, 15.0f, 35.0f, 55.0f}) {
    for (const float startX : {60.0f, 83.0f, 101.0f, 117.0f}) {  // different phases against the steps
      SCOPED_TRACE("heading " + std::to_string(heading) + ", from x " + std::to_string(startX));
      Circle* ball = fire(startX, 500, heading);
      // The largest x is kept, not the last one, because a ball that bounces back would hide how
      // deep it went.
      float furthest = 0;
      for (int frame = 0; frame < 20; ++frame) {
        world.step();
        furthest = std::max(furthest, ball->x());
      }
      // The wall's near face is at 292.5, so the centre may come to 273.5, with one point of
      // slack.
      EXPECT_LE(furthest, wallX - wallHalfWidth - ballRadius + 1.0f);
      ball->removeSelf();
    }
  }
}

// A flipper-like bar on a motor-driven pivot, swung up into a ball fired down at it.
struct Bar {
  const char* shape;
  float halfThicknessAtPivot;
  float halfThicknessAtTip;
};

const Bar bars[] = {{"straight 210 x 40", 20, 20}, {"tapering to 20 at the tip", 20, 10}};

TEST_F(FastBall, DoesNotPassASwingingBar) {
  const Point pivot{300, 600};
  const float back = 15, reach = 195;  // the bar runs from 15 behind the pivot to 195 in front
  // The fixed seed gives the same shots on every run. The generator is shared by both bars, so the
  // second gets the next 24 shots and not a repeat.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> along(40, 185), heading(60, 120), delay(0, 5);

  for (const Bar& bar : bars) {
    int hits = 0;
    for (int seed = 0; seed < 24; ++seed) {
      const float d = along(random), h = heading(random);
      const int motorFrame = static_cast<int>(delay(random));
      SCOPED_TRACE(std::string(bar.shape) + ": at " + std::to_string(d) + " along, heading " + std::to_string(h) +
                   ", motor from frame " + std::to_string(motorFrame));
      world.stop();
      world.start();
      layer.clear();

      // The object is centred on the pivot while the outline reaches from -15 to 195, so the
      // body's origin is the pivot and the object's rotation is the bar's angle about it.
      Rect* barObject = rect(pivot.x, pivot.y, 210, 40, "paddle");
      BodyDef barDef = def(BodyType::dynamicBody);
      FixtureRecord outline;
      outline.shape = {-back, -bar.halfThicknessAtPivot, reach, -bar.halfThicknessAtTip,
                       reach, bar.halfThicknessAtTip,   -back, bar.halfThicknessAtPivot};
      barDef.fixtures = {outline};
      barDef.bullet = true;
      barDef.allowSleep = false;
      Body& barBody = world.addBody(*barObject, barDef);
      BodyDef pinDef = def(BodyType::staticBody);
      pinDef.fixtures = {circleRecord(5)};
      Body& pin = world.addBody(*circle(pivot.x, pivot.y, 5), pinDef);
      PivotJoint& joint = world.addPivotJoint(barBody, pin, pivot);
      joint.enableLimits(true);
      joint.setLimits(-35, 35);
      // Turned only after the joint is made in the level pose, so that the limits count from level
      // and the bar starts at the lower end.
      barObject->setRotation(35);  // resting, its tip down to the right
      joint.enableMotor(true);
      joint.setMaxMotorTorque(1e9f);

      // Aimed at the bar's level pose, from 300 points away: it gets there in four and a half frames.
      const Point target{pivot.x + d, pivot.y};
      Circle* ball =
          fire(target.x - 300 * std::cos(radians(h)), target.y - 300 * std::sin(radians(h)), h);

      bool hit = false;
      world.bodyOf(*ball)->setCollisionListener([&](const Contact& c) { hit = hit || c.otherName == "paddle"; });

      // The ball in the bar's own frame: lx along the bar from the pivot, ly across it (negative: the
      // side the ball comes from).
      const auto local = [&] {
        // Turns the offset from the pivot back by the bar's angle, so the bar always lies along
        // the x axis, however far it has swung.
        const float r = radians(barObject->rotation());
        const float rx = ball->x() - pivot.x, ry = ball->y() - pivot.y;
        return Point{std::cos(r) * rx + std::sin(r) * ry, -std::sin(r) * rx + std::cos(r) * ry};
      };
      const auto alongTheBar = [&](float lx) { return lx >= -back && lx <= reach; };
      Point before = local();
      for (int frame = 0; frame < 25; ++frame) {
        if (frame == motorFrame) joint.setMotorSpeed(800);
        world.step();
        const Point now = local();
        // A change of sign means the centre crossed the bar's middle line during this step, even
        // if it was never seen inside.
        if (before.y < 0 && now.y >= 0) {
          // Straight-line estimate of where it crossed: from y -30 to 10 that is three quarters of
          // the way. Crossing beyond the tip or behind the pivot is a plain miss and allowed.
          const float crossedAt = before.x + (now.x - before.x) * before.y / (before.y - now.y);
          ASSERT_FALSE(alongTheBar(crossedAt)) << "frame " << frame << ": the ball went through the bar";
        }
        if (alongTheBar(now.x)) {
          // The half thickness at this point of the bar: for the tapering one at x 90, halfway
          // along, it is 15, so the centre must keep at least 15 + 19 - 4 = 30 away.
          const float half = bar.halfThicknessAtPivot +
                             (bar.halfThicknessAtTip - bar.halfThicknessAtPivot) * (now.x + back) / (reach + back);
          ASSERT_GE(std::abs(now.y), half + ballRadius - 4.0f) << "frame " << frame << ": the ball is inside the bar";
        }
        before = now;
      }
      // Counted because a shot that misses passes the checks above without testing anything.
      hits += hit ? 1 : 0;
    }
    EXPECT_GE(hits, 18) << "most shots must meet the bar for this to prove anything";
  }
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
