// Bodies made without an outline take their object's rectangle, turned with it: the ball meets
// each side of the drain sensor, the gate's bar and a placed block when it overlaps it by a few
// points, and not when it stops a few points short. The ball is made a sensor for the probes, so
// the walls beside the gate do not push it about.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/table/game_flow_fixture.h"

namespace tiltwick::table::test {
namespace {

constexpr float kBallRadius = 19;
constexpr float kMargin = 3;

class BodyOutlines : public GameFlowTest {
 protected:
  // Ball centre on the object's local axis (+x, +y, −x or −y), `gap` points beyond its edge.
  static engine::Point besideEdge(const engine::DisplayObject& object, engine::Size size, int side, float gap) {
    const float reach = (side % 2 == 0 ? size.width : size.height) / 2 + kBallRadius + gap;
    const float sign = side < 2 ? 1.0f : -1.0f;
    const float lx = side % 2 == 0 ? sign * reach : 0, ly = side % 2 == 0 ? 0 : sign * reach;
    const float turn = object.rotation() * static_cast<float>(M_PI) / 180;
    return {object.x() + lx * std::cos(turn) - ly * std::sin(turn),
            object.y() + lx * std::sin(turn) + ly * std::cos(turn)};
  }
  void ballAsProbe() { f.ballBody().setSensor(true); }
  // Puts the ball there at rest, steps once, and says whether a contact with `name` began.
  bool meets(engine::Point at, const std::string& name) {
    moveBall(at.x, at.y);
    f.h.step();
    bool began = false;
    for (const auto& c : f.engine().physics().lastContacts())
      began |= c.phase == engine::physics::ContactPhase::began && (c.nameA == name || c.nameB == name);
    const engine::Point clear = cellCentre(mainBlockGrid(), 9, 6);  // an empty square, clear of all probed
    moveBall(clear.x, clear.y);
    f.h.step();
    return began;
  }
};

TEST_F(BodyOutlines, SensorsAndTheGateBarAreTheirRectanglesTurnedWithThem) {
  f.enter("level1", 30);
  ballAsProbe();
  const struct {
    const engine::DisplayObject* object;
    engine::Size size;
  } cases[] = {
      {scene().bodies().drainSensor, {190, 5}},
      {f.h.find("flap"), {76, 10}},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.object, nullptr);
    for (int side = 0; side < 4; ++side) {
      EXPECT_FALSE(meets(besideEdge(*c.object, c.size, side, kMargin), c.object->name)) << c.object->name << side;
      EXPECT_TRUE(meets(besideEdge(*c.object, c.size, side, -kMargin), c.object->name)) << c.object->name << side;
    }
  }
}

TEST_F(BodyOutlines, APlacedBlockIsItsSquare) {
  // Four blocks apart, one probed from each side: the touch that meets a block knocks it out.
  const int cells[] = {50, 46, 54, 120};
  std::map<int, int> layout;
  for (int cell : cells) layout[cell] = 4;
  startGame(layout);
  ballAsProbe();
  for (int side = 0; side < 4; ++side) {
    const PlacedBlock* block = scene().placedBlocks().findAt(cells[side]);
    ASSERT_NE(block, nullptr);
    const std::string name = block->name;
    EXPECT_FALSE(meets(besideEdge(*block, {39, 39}, side, kMargin), name)) << side;
    EXPECT_TRUE(meets(besideEdge(*block, {39, 39}, side, -kMargin), name)) << side;
  }
}

}  // namespace
}  // namespace tiltwick::table::test
