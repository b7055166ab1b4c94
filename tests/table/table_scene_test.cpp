/*
 * Runs a whole table scene in the headless engine and checks it from entry to leave. Files put
 * into the documents folder before entry decide the loaded best and whether the editor opens;
 * after entry the tests inspect the state, the stacking order and the physics bodies. The leave
 * tests then call removeObjects2 and step frames through the crossfade into stub scenes. Those
 * stubs must be registered before the leave, since the table asks for its target by name.
 */
#include "table/table_scene.h"

#include <gtest/gtest.h>

#include "table/table_tuning.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

using engine::DisplayObject;

// Stand-ins for the scenes a table leaves for, counting their entries.
class StubScene : public engine::Scene {};

class TableSceneTest : public ::testing::Test {
 protected:
  // Registers an empty scene under each name. The count goes up when the factory runs, so it tells
  // how often a scene was built, not how often it was asked for.
  void registerTargets() {
    for (const char* name : {"load-level-1", "levels", "apps-screen", "main-screen"}) {
      f.engine().scenes().registerScene(name, [this, name] {
        ++entries[name];
        return std::make_unique<StubScene>();
      });
    }
  }
  // Lists the children from back to front, for the failure message of the stacking test.
  std::vector<std::string> stackingNames() {
    std::vector<std::string> names;
    engine::Group& group = f.scene().levelGroup();
    for (std::size_t i = 0; i < group.numChildren(); ++i) names.push_back(group.child(i)->name);
    return names;
  }

  TableFixture f;
  std::map<std::string, int> entries;
};

// The level starts with no files at all. Reading the best creates its file, but the missing layout
// and marker must not be created just by entering.
TEST_F(TableSceneTest, FirstVisitWritesOnlyTheBestFileAndOpensTheEditor) {
  f.enter("level10", 1);
  const auto& docs = f.h.documents();
  EXPECT_EQ(f.engine().documents().read("level10highscore.txt"), "5");
  EXPECT_FALSE(std::filesystem::exists(docs / "level10blocks.txt"));
  EXPECT_FALSE(std::filesystem::exists(docs / "level10.txt"));
  // Counting the whole folder also catches a file under a name the checks above do not mention.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(docs)) ++files;
  EXPECT_EQ(files, 1u);

  const TableState& s = f.scene().state();
  const GameState& game = f.scene().game().state();
  EXPECT_EQ(s.levelNumber, 10);
  EXPECT_EQ(game.currentBall, 1);
  EXPECT_EQ(game.displayedBall, 1);
  EXPECT_EQ(game.gameResult, 0);
  EXPECT_EQ(game.blocksCleared, 0);
  EXPECT_EQ(s.blocksPlaced, 0);
  EXPECT_FALSE(game.ballLost);
  EXPECT_EQ(f.scene().effects().sparkEmitterIndex(), 1);
  EXPECT_EQ(s.selectedBlockId, 1);
  EXPECT_EQ(game.loadedHighScore, 5);
  // With no blocks placed, the table waits in the editor: no game is running and the lane gate
  // stays shut.
  EXPECT_FALSE(f.scene().gameInProgress());
  EXPECT_TRUE(f.scene().isEditorOpen());
  EXPECT_TRUE(f.scene().paletteGroup().isVisible());
  EXPECT_FALSE(f.scene().laneGate().isOpen());
}

TEST_F(TableSceneTest, BestFileIsReadAndNotWritten) {
  const std::pair<const char*, int> cases[] = {{"2", 2}, {"garbage", 5}, {"", 5}};
  for (const auto& [text, expected] : cases) {
    // Has to come before the entry, which is when the best is read. Each pass enters the level
    // afresh.
    ASSERT_TRUE(f.engine().documents().replace("level1highscore.txt", text));
    f.enter("level1", 1);
    EXPECT_EQ(f.scene().game().state().loadedHighScore, expected) << text;
    // A text that does not count is replaced by 5 in memory only; the file keeps what it held.
    EXPECT_EQ(f.engine().documents().read("level1highscore.txt"), text);
  }
}

TEST_F(TableSceneTest, LayoutWithABlockKeepsTheEditorShutAndTheGateOpen) {
  // Room for 187 one-digit cells and the 186 commas between them, 373 characters in all. Digits
  // sit at the even positions, so the loop steps by two and cell 50, counted from zero, is at
  // position 100.
  std::string layout(187 * 2 - 1, ',');
  for (std::size_t i = 0; i < layout.size(); i += 2) layout[i] = '0';
  layout[2 * 50] = '7';
  ASSERT_TRUE(f.engine().documents().replace("level1blocks.txt", layout));
  f.enter("level1", 1);
  EXPECT_FALSE(f.scene().isEditorOpen());
  EXPECT_TRUE(f.scene().laneGate().isOpen());
}

TEST_F(TableSceneTest, EntryLeavesTheObjectsInTheirStacking) {
  f.enter("level1", 1);
  TableScene& scene = f.scene();
  const TableBodies& b = scene.bodies();
  // Listed from back to front, as the group holds its children. The objects are compared by
  // address, so a new object or a changed order in the scene needs the same change here.
  std::vector<const DisplayObject*> expected = {
      b.background, &scene.editGridGroup()};
  for (auto* fill : b.letterboxFills) expected.push_back(fill);
  for (const DisplayObject* o : std::initializer_list<const DisplayObject*>{
           b.leftWallPiece, &scene.plunger().pull(), &scene.plunger().spring(), &scene.leftFlipper().paddle(),
           &scene.leftFlipper().anchor(), &scene.rightFlipper().paddle(), &scene.rightFlipper().anchor()})
    expected.push_back(o);
  const std::size_t sensorsAt = expected.size();
  // Null keeps a place for an object that has no pointer to compare. It still counts towards the
  // size, and the loop below passes over it.
  expected.push_back(nullptr);  // the two stop sensors, by name below
  expected.push_back(nullptr);
  for (const DisplayObject* o : std::initializer_list<const DisplayObject*>{
           &scene.laneGate().flap(), b.decoration, b.ball, &scene.plunger().resetSensor(), b.fadeCurtain, b.frontArt,
           b.drainSensor, b.trailStopAboveDrain, b.trailStopInLeftLane, &scene.paddleLeftButton(),
           &scene.paddleRightButton(), &scene.hudGroup(), &scene.starGroup(), scene.overlay().menuButton(),
           &scene.paletteGroup(),
           &scene.menuOverlay()})
    expected.push_back(o);

  engine::Group& group = scene.levelGroup();
  // Stops the test on a mismatch, because the loop takes its range from the expected list and
  // would otherwise ask for children that may not exist.
  ASSERT_EQ(group.numChildren(), expected.size()) << ::testing::PrintToString(stackingNames());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i]) {
      EXPECT_EQ(group.child(i), expected[i]) << "at " << i << ": " << group.child(i)->name;
    }
  }
  EXPECT_EQ(group.child(sensorsAt)->name, "leftPaddleSensor");
  EXPECT_EQ(group.child(sensorsAt + 1)->name, "leftPaddleSensor");
  EXPECT_FALSE(b.fadeCurtain->isVisible());
  EXPECT_FALSE(scene.menuOverlay().isVisible());
  EXPECT_TRUE(scene.hudGroup().isVisible());
}

TEST_F(TableSceneTest, BodiesCarryTheirNamesAndKinds) {
  f.enter("level1", 1);
  auto& world = f.engine().physics();
  TableScene& scene = f.scene();
  const TableBodies& b = scene.bodies();
  struct Case {
    const DisplayObject* object;
    const char* name;
    engine::physics::BodyType type;
    bool sensor;
  };
  using engine::physics::BodyType;
  // A sensor reports contact without blocking, so the drain, the trail stops and the plunger reset
  // are sensors, while the parts the ball must bounce off or rest on are solid. The paddles are
  // dynamic bodies because they swing.
  const Case cases[] = {
      {b.drainSensor, "scoreSensor1", BodyType::staticBody, true},
      {b.trailStopAboveDrain, "clearParticlesSensor", BodyType::staticBody, true},
      {b.trailStopInLeftLane, "clearParticlesSensor", BodyType::staticBody, true},
      {b.decoration, "object", BodyType::staticBody, false},
      {&scene.plunger().pull(), "pull", BodyType::staticBody, false},
      {&scene.plunger().resetSensor(), "resetPull", BodyType::staticBody, true},
      {&scene.leftFlipper().paddle(), "paddleLeft", BodyType::dynamicBody, false},
      {&scene.rightFlipper().paddle(), "paddleRight", BodyType::dynamicBody, false},
  };
  for (const Case& c : cases) {
    auto* body = world.bodyOf(*c.object);
    // Ends the test before a missing body is dereferenced.
    ASSERT_NE(body, nullptr) << c.name;
    EXPECT_EQ(body->name(), c.name);
    EXPECT_EQ(body->type(), c.type) << c.name;
    EXPECT_EQ(body->isSensor(), c.sensor) << c.name;
  }
  auto& ball = *world.bodyOf(*b.ball);
  EXPECT_TRUE(ball.isBullet());
  // The ball may come to rest on the plunger, and with sleeping off it stays awake there.
  EXPECT_FALSE(ball.isSleepingAllowed());
  EXPECT_FLOAT_EQ(b.decoration->rotation(), -30);
  // The picture and its body must agree on the angle, in the same unit and with the same sign, or
  // the ball would bounce off a surface that is not where it is drawn.
  EXPECT_FLOAT_EQ(world.bodyOf(*b.decoration)->angle(), -30);
  EXPECT_FLOAT_EQ(world.gravity().y, tuning::kGravityY);
}

TEST_F(TableSceneTest, SoundsAreLoadedAtEntryAndDisposedByClean) {
  f.enter("level1", 1);
  EXPECT_EQ(f.h.audio().loadedCount(), 10);
  registerTargets();
  // The sounds are not checked right after this call, because their disposal belongs to clean,
  // which runs when the crossfade is over.
  f.scene().removeObjects2("levels");
  f.h.step(14);  // the leave, the 12 frames of the crossfade and the clean
  EXPECT_EQ(f.h.audio().loadedCount(), 0);
  EXPECT_GE(f.h.audio().stopAllCount(), 1);
}

// Looks at the leave in three stages: what stops within the call itself, what the next frame
// starts, and what is left after the crossfade.
TEST_F(TableSceneTest, LeaveStopsEverythingOnceAndAsksForTheSceneWithACrossfade) {
  f.enter("level1", 10);
  registerTargets();
  // Kept because scene() casts the current scene to TableScene, which would throw once a stub has
  // become current.
  TableScene* table = &f.scene();
  auto& e = f.engine();
  // Something pending of every kind the leave must stop: a drag, a flipper return, a reset.
  f.h.down(1, 90, 919);
  f.h.step(3);
  f.h.up(1, 90, 919);
  f.h.step();
  // Makes sure a return is pending; with an empty list the later loop over the tweens would check
  // nothing.
  ASSERT_FALSE(table->leftFlipper().returnTweens().empty());

  table->removeObjects2("levels");
  // No frame has been stepped since the call, so all of this must have stopped synchronously.
  EXPECT_TRUE(e.frameTimers().isEmpty());
  EXPECT_EQ(e.frameEvents().size(), 0u);
  EXPECT_FALSE(e.physics().isRunning());
  EXPECT_EQ(e.physics().bodyCount(), 0u);
  EXPECT_FALSE(table->plunger().pull().listensForTouches());
  for (const engine::TaskRef& t : table->leftFlipper().returnTweens()) EXPECT_FALSE(t.isActive());
  EXPECT_EQ(e.particles().emitterCount(), 0u);
  engine::Group& group = table->levelGroup();
  // The last child is drawn on top, so the curtain covers the rest of the level during the
  // crossfade.
  EXPECT_EQ(group.child(group.numChildren() - 1), table->bodies().fadeCurtain);
  EXPECT_TRUE(table->bodies().fadeCurtain->isVisible());
  // Pointers to removed pictures are cleared, so code running after the leave must expect null
  // here.
  EXPECT_EQ(table->bodies().background, nullptr);
  EXPECT_EQ(table->bodies().frontArt, nullptr);

  f.h.step();
  EXPECT_EQ(entries["levels"], 1);
  EXPECT_TRUE(e.scenes().inTransition());  // a crossfade, not a cut
  // The flipper's return was cancelled, so the paddle must stay at this angle; any change would
  // mean that something still moves it.
  const float paddleRotation = table->leftFlipper().paddle().rotation();
  // A second leave, and touches on the buttons and the plunger, change nothing.
  table->removeObjects2("apps-screen");
  f.h.down(2, 512, 919);
  f.h.down(3, 561, 770);
  f.h.step(2);
  EXPECT_EQ(table->leftFlipper().paddle().rotation(), paddleRotation);
  EXPECT_FALSE(table->rightFlipper().isHeld());
  // Outlasts what remains of the 12-frame crossfade, so clean has run before the checks below.
  f.h.step(20);
  EXPECT_EQ(entries["apps-screen"], 0);
  EXPECT_EQ(entries["levels"], 1);
  EXPECT_EQ(e.scenes().currentName(), "levels");
  // clean took the system handler with it.
  e.device().emitSystemEvent(engine::SystemEventType::applicationExit);
  EXPECT_FALSE(e.device().quitRequested());
}

TEST_F(TableSceneTest, ApplicationExitQuitsOnADeviceOnly) {
  f.enter("level1", 1);
  f.engine().device().emitSystemEvent(engine::SystemEventType::applicationSuspend);
  // Suspend is sent first, while no quit has been requested, so a quit caused by it could not be
  // mistaken for the one from exit.
  EXPECT_FALSE(f.engine().device().quitRequested());
  f.engine().device().emitSystemEvent(engine::SystemEventType::applicationExit);
  // Compares the two answers instead of expecting true, so the test holds in whichever environment
  // it runs.
  EXPECT_EQ(f.engine().device().quitRequested(), f.engine().device().environment() == engine::Environment::device);
}

TEST_F(TableSceneTest, CollectionTimerRunsEveryThirtyFrames) {
  // Enters without settling frames, so that the count below starts at the entry. Frame 29 is still
  // too early, frame 30 gives the first run and frame 60 the second.
  f.enter("level1", 0);
  // The entry frame counts as the frame it was scheduled in; the 30th after it runs it.
  f.h.step(29);
  EXPECT_EQ(f.scene().collectionsRun(), 0);
  f.h.step(1);
  EXPECT_EQ(f.scene().collectionsRun(), 1);
  f.h.step(30);
  EXPECT_EQ(f.scene().collectionsRun(), 2);
}

TEST_F(TableSceneTest, RegistersTheLevelsOfThisSlotRange) {
  for (const char* name : {"level1", "level10", "level11", "level12", "level13", "level14", "level15"})
    EXPECT_TRUE(f.engine().scenes().has(name)) << name;
  // Scene names carry the plain number, so a zero-padded one must stay unknown.
  EXPECT_FALSE(f.engine().scenes().has("level01"));
}

}  // namespace
}  // namespace tiltwick::table::test
