// The placed blocks on a small scene with a running physics world: their pictures, bodies and
// colour draws, removal by cell, the rebuild from a layout text and a knock-out from inside the
// ball's own contact listener.
#include "table/placed_blocks.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

using namespace engine;

bool sameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
using physics::BodyType;

// Hands out scripted numbers, then `low`; records every range it was asked for.
struct ScriptedRandom {
  std::deque<int> next;
  std::vector<std::pair<int, int>> asked;
  int operator()(int low, int high) {
    asked.emplace_back(low, high);
    if (next.empty()) return low;
    const int value = next.front();
    next.pop_front();
    return value;
  }
};

class BlocksScene : public Scene {
 public:
  BlocksScene(Engine& engine, const BlockGrid& grid, ScriptedRandom& random) {
    engine.physics().start();
    engine.physics().setGravity(0, 9.8f);
    marker = view().add<Rect>(10.0f, 10.0f);
    marker->name = "marker";
    blocks.emplace(engine, view(), grid, [&random](int low, int high) { return random(low, high); });
  }
  Rect* marker = nullptr;
  std::optional<PlacedBlocks> blocks;
};

class PlacedBlocksTest : public ::testing::Test {
 protected:
  void enter(const BlockGrid& grid = mainBlockGrid()) {
    h.engine().scenes().registerScene("blocks", [this, &grid] {
      return std::make_unique<BlocksScene>(h.engine(), grid, random);
    });
    h.enter("blocks");
  }
  BlocksScene& scene() { return dynamic_cast<BlocksScene&>(*h.engine().scenes().current()); }
  PlacedBlocks& blocks() { return *scene().blocks; }
  PhysicsWorld& world() { return h.engine().physics(); }

  ScriptedRandom random;
  testing::Harness h;
};

TEST_F(PlacedBlocksTest, ABlockIsItsPictureOnItsCellWithAStaticBodyAndDrawnColours) {
  enter();
  random.next = {150, 153, 155};
  PlacedBlock& block = blocks().place(2, 3, 12);

  EXPECT_EQ(block.file(), "block12.png");
  EXPECT_EQ(block.name, "block");
  EXPECT_EQ(block.contentSize().width, 39);
  EXPECT_EQ(block.contentSize().height, 39);
  EXPECT_FLOAT_EQ(block.x(), 184);
  EXPECT_FLOAT_EQ(block.y(), 159);
  EXPECT_EQ(block.row(), 2);
  EXPECT_EQ(block.column(), 3);
  EXPECT_EQ(block.cellIndex(), 14);
  EXPECT_EQ(block.blockId(), 12);
  EXPECT_TRUE(sameColour(block.tint, Color{255, 255, 255, 255}));
  EXPECT_FALSE(block.listensForTouches());
  // r, g and b in that order, each from the colour range.
  EXPECT_EQ(block.r, 150);
  EXPECT_EQ(block.g, 153);
  EXPECT_EQ(block.b, 155);
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>(3, {150, 155})));

  physics::Body* body = world().bodyOf(block);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->type(), BodyType::staticBody);
  EXPECT_EQ(body->name(), "block");
  EXPECT_FALSE(body->isSensor());
  EXPECT_NEAR(body->position().x, 184, 0.01);
  EXPECT_NEAR(body->position().y, 159, 0.01);
  // The newest block lies on top of the level group.
  EXPECT_EQ(scene().view().indexOf(&block), scene().view().numChildren() - 1);
}

TEST_F(PlacedBlocksTest, RefusesWhatIsNotABlockOnAGridCell) {
  enter();
  for (int id : {0, 1, 28, -3}) EXPECT_THROW(blocks().place(5, 5, id), std::invalid_argument) << id;
  EXPECT_THROW(blocks().place(0, 5, 4), std::out_of_range);
  EXPECT_THROW(blocks().place(5, 12, 4), std::out_of_range);
  EXPECT_EQ(blocks().count(), 0);
  EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(PlacedBlocksTest, RemoveAtTakesEveryBlockOfTheCellWithItsBodyAndNoOther) {
  enter();
  blocks().place(4, 4, 5);
  blocks().place(4, 4, 6);  // a second one on the same cell: both go
  PlacedBlock& other = blocks().place(4, 5, 7);
  EXPECT_EQ(blocks().findAt(cellIndex(mainBlockGrid(), 4, 4))->blockId(), 6);  // the topmost

  EXPECT_EQ(blocks().removeAt(cellIndex(mainBlockGrid(), 4, 4)), 2);
  EXPECT_EQ(blocks().findAt(cellIndex(mainBlockGrid(), 4, 4)), nullptr);
  EXPECT_EQ(blocks().count(), 1);
  EXPECT_EQ(blocks().blocks().front(), &other);
  EXPECT_EQ(world().bodyCount(), 1u);
  EXPECT_EQ(blocks().removeAt(1), 0);
  EXPECT_NE(h.find("marker"), nullptr);  // other children of the group stay
}

TEST_F(PlacedBlocksTest, RebuildFromALayoutTextMakesOneBlockPerFilledCellMaskOrNot) {
  enter();
  blocks().place(9, 9, 9);  // replaced by the rebuild
  BlockLayout layout(mainBlockGrid());
  layout.setBlock(1, 1, 27);  // outside the edit mask: the load still makes it
  layout.setBlock(2, 3, 12);
  layout.setBlock(17, 11, 2);
  const std::string text = formatLayout(layout);
  ASSERT_EQ(text.size(), 373u + 2);

  const BlockLayout read = parseLayout(text, mainBlockGrid());
  EXPECT_EQ(read, layout);
  EXPECT_EQ(formatLayout(read), text);
  EXPECT_EQ(blocks().rebuild(read), 3);

  const std::vector<PlacedBlock*> standing = blocks().blocks();
  ASSERT_EQ(standing.size(), 3u);
  // Made in cellIndex order, so the last cell's block is on top.
  EXPECT_EQ(standing[0]->cellIndex(), 1);
  EXPECT_EQ(standing[0]->blockId(), 27);
  EXPECT_EQ(standing[1]->cellIndex(), 14);
  EXPECT_EQ(standing[2]->cellIndex(), 187);
  EXPECT_FLOAT_EQ(standing[2]->x(), 496);
  EXPECT_FLOAT_EQ(standing[2]->y(), 744);
  EXPECT_EQ(world().bodyCount(), 3u);

  EXPECT_EQ(blocks().rebuild(BlockLayout(mainBlockGrid())), 0);
  EXPECT_EQ(blocks().count(), 0);
  EXPECT_EQ(world().bodyCount(), 0u);
  EXPECT_THROW(blocks().rebuild(BlockLayout(largeBlockGrid())), std::invalid_argument);
}

TEST_F(PlacedBlocksTest, TheLargeGridReadsTheFirst77ValuesOfAMainTableText) {
  enter(largeBlockGrid());
  BlockLayout mainLayout(mainBlockGrid());
  mainLayout.setBlock(1, 11, 8);   // main cellIndex 11: row 2, column 4 of the large grid
  mainLayout.setBlock(8, 1, 9);    // main cellIndex 78: past the large grid's last cell
  const BlockLayout read = parseLayout(formatLayout(mainLayout), largeBlockGrid());
  EXPECT_EQ(blocks().rebuild(read), 1);
  PlacedBlock* block = blocks().findAt(11);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->row(), 2);
  EXPECT_EQ(block->column(), 4);
  EXPECT_EQ(block->contentSize().width, 62);
  EXPECT_FLOAT_EQ(block->x(), 115 + 62 * 3);
  EXPECT_FLOAT_EQ(block->y(), 125 + 62);
}

TEST_F(PlacedBlocksTest, KnockOutInsideTheBallsContactListenerRemovesTheBlockAndItsBody) {
  enter();
  PlacedBlock& target = blocks().place(10, 6, 4);
  Watch<DisplayObject> watched(&target);
  const float blockY = target.y();
  auto* ball = scene().view().add<Circle>(10.0f);
  ball->setPosition(target.x(), target.y() - 60);
  physics::Body& ballBody = world().addBody(*ball, {});
  int hits = 0;
  ballBody.setCollisionListener([this, &hits](const physics::Contact& contact) {
    if (contact.phase != physics::ContactPhase::began || contact.otherName != kPlacedBlockName) return;
    ++hits;
    blocks().knockOut(contact.otherObject.get());
  });

  for (int frame = 0; frame < 60 && watched; ++frame) h.step();
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(watched);
  EXPECT_EQ(blocks().count(), 0);
  EXPECT_EQ(world().bodyCount(), 1u);
  h.step(30);  // the ball falls on through where the block was
  EXPECT_GT(ball->y(), blockY);
}

TEST_F(PlacedBlocksTest, KnockOutIgnoresWhatIsNotAStandingBlock) {
  enter();
  blocks().place(3, 3, 3);
  blocks().knockOut(nullptr);
  blocks().knockOut(h.find("marker"));
  Image stray(blockPictureFile(3), 39, 39);  // looks like a block, but no PlacedBlock
  stray.name = kPlacedBlockName;
  blocks().knockOut(&stray);
  PlacedBlock loose(3, {3, 3}, 25, 39);  // a block object outside the level group
  blocks().knockOut(&loose);
  EXPECT_EQ(blocks().count(), 1);
  EXPECT_NE(h.find("marker"), nullptr);
}

}  // namespace
}  // namespace tiltwick::table
