/*
 * Drives a SceneManager through scene changes and compares the order of events with the expected
 * one. The scenes, the markers in their views and the manager's event callback all write to one
 * shared log, which shows how building, cleaning and destruction interleave. gotoScene only notes
 * a request; applyPending carries it out, and also ends a crossfade once its tweens have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/frame_rate.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {
namespace {

using Log = std::vector<std::string>;

// A display object that notes when it is destroyed, to show when a scene's view goes.
class Marker : public Rect {
 public:
  Marker(Log& log, std::string sceneName) : Rect(10, 10), log_(log), name_(std::move(sceneName)) {}
  ~Marker() override { log_.push_back("view gone " + name_); }

 private:
  Log& log_;
  std::string name_;
};

// A scene that logs its entry, clean and destruction, and can ask for another scene from a handler.
class LoggingScene : public Scene {
 public:
  // onEntry runs inside the constructor, so a request it makes reaches the manager while
  // applyPending is still building this scene. The marker goes in first, which is why leaveFor
  // finds it as child 0.
  LoggingScene(Log& log, SceneManager& manager, std::string name, std::function<void(SceneManager&)> onEntry)
      : log_(log), manager_(manager), name_(std::move(name)) {
    log_.push_back("build " + name_);
    view().add<Marker>(log_, name_);
    if (onEntry) onEntry(manager_);
  }
  // This body runs before the base class is torn down, so "view gone" can only precede "destroy"
  // in the log if the manager has removed the view beforehand.
  ~LoggingScene() override { log_.push_back("destroy " + name_); }
  void clean() override { log_.push_back(name_ + " cleans"); }

  // A button handler that leaves and then goes on with its own steps.
  void leaveFor(const std::string& target) {
    manager_.gotoScene(target, Effect::crossfade);
    log_.push_back(name_ + " handler goes on");
    // Touches the view after the request: had gotoScene switched scenes on the spot, this object
    // could already be gone.
    view().child(0)->setVisible(false);
  }

 private:
  Log& log_;
  SceneManager& manager_;
  std::string name_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    // "enter", "clean" and "remove" lines come from the manager through this callback; "first
    // cleans" comes from the scene itself.
    manager.onSceneEvent([this](const std::string& e) { log.push_back(e); });
    for (const char* name : {"first", "second", "third"}) add(name);
  }
  void add(const std::string& name, std::function<void(SceneManager&)> onEntry = {}) {
    // The factory runs later, and again at each entry, so it copies name and onEntry instead of
    // referring to them.
    manager.registerScene(name, [this, name, onEntry] {
      return std::make_unique<LoggingScene>(log, manager, name, onEntry);
    });
  }
  // The tail of one engine frame: tweens, then the safe point for scene changes.
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Tweens step first, so a fade that reaches its end is wound up by applyPending in the same
      // frame.
      tweens.step(frameMs);
      manager.applyPending();
    }
  }
  // Needs a manager without a scene. Clearing the log lets a test list only what its own change
  // causes.
  void enterFirst(const std::string& name) {
    manager.gotoScene(name);
    manager.applyPending();
    log.clear();
  }
  // The cast holds because add() registers nothing but LoggingScene; a scene must have been
  // entered.
  LoggingScene& current() { return static_cast<LoggingScene&>(*manager.current()); }

  // Members are destroyed in reverse order, so the manager goes first, while the tweens, the group
  // and the log that its scenes and markers write to still exist.
  Log log;
  Log lines;
  Group managerView;
  Tweens tweens;
  SceneManager manager{managerView, tweens, [this](const std::string& l) { lines.push_back(l); }};
};

TEST_F(SceneManagerTest, TheFirstSceneEntersWithoutAnEffectWhateverIsAsked) {
  manager.gotoScene("first", Effect::crossfade);
  EXPECT_EQ(manager.current(), nullptr);  // nothing happens before the safe point
  manager.applyPending();
  EXPECT_EQ(log, (Log{"build first", "enter first"}));
  EXPECT_FALSE(manager.inTransition());
  EXPECT_EQ(manager.currentName(), "first");
  ASSERT_EQ(managerView.numChildren(), 1u);
  EXPECT_EQ(managerView.child(0), &manager.current()->view());
  EXPECT_EQ(managerView.child(0)->alpha(), 1.0f);
}

TEST_F(SceneManagerTest, WithoutAnEffectTheNewSceneIsBuiltThenTheOldIsCleanedRemovedAndDestroyed) {
  enterFirst("first");
  manager.gotoScene("second");
  manager.applyPending();
  EXPECT_EQ(log, (Log{"build second", "enter second", "clean first", "first cleans",
                      "view gone first", "destroy first", "remove first"}));
  EXPECT_EQ(managerView.numChildren(), 1u);
  EXPECT_EQ(manager.currentName(), "second");
}

TEST_F(SceneManagerTest, CrossfadeShowsBothScenesThenCleansAndRemovesTheOld) {
  enterFirst("first");
  // Valid only while the crossfade lasts: the twelfth frame destroys this view, so the last checks
  // go through managerView.
  DisplayObject* oldView = &manager.current()->view();
  manager.gotoScene("second", Effect::crossfade);
  manager.applyPending();
  EXPECT_EQ(log, (Log{"build second", "enter second"}));
  EXPECT_TRUE(manager.inTransition());
  ASSERT_EQ(managerView.numChildren(), 2u);
  DisplayObject* newView = managerView.child(1);  // the new scene lies above the old
  EXPECT_EQ(newView, &manager.current()->view());
  EXPECT_EQ(newView->alpha(), 0.0f);
  EXPECT_EQ(oldView->alpha(), 1.0f);

  // 400 ms are 12 frames at 30 a second.
  runFrames(6);
  // Six of twelve frames: both alphas stand halfway.
  EXPECT_FLOAT_EQ(newView->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(oldView->alpha(), 0.5f);
  runFrames(5);
  // Eleven frames in, the old scene has been neither cleaned nor removed.
  EXPECT_TRUE(manager.inTransition());
  EXPECT_EQ(log.size(), 2u);

  runFrames(1);
  EXPECT_FALSE(manager.inTransition());
  EXPECT_EQ(log, (Log{"build second", "enter second", "clean first", "first cleans",
                      "view gone first", "destroy first", "remove first"}));
  ASSERT_EQ(managerView.numChildren(), 1u);
  EXPECT_EQ(managerView.child(0)->alpha(), 1.0f);
}

TEST_F(SceneManagerTest, ARequestFromInsideTheScenesHandlerIsAppliedAtTheSafePoint) {
  enterFirst("first");
  current().leaveFor("second");
  EXPECT_EQ(manager.currentName(), "first");
  EXPECT_TRUE(manager.hasPending());
  manager.applyPending();
  EXPECT_EQ(log, (Log{"first handler goes on", "build second", "enter second"}));
}

TEST_F(SceneManagerTest, AnUnknownNameIsLoggedAndTheCurrentSceneRunsOn) {
  enterFirst("first");
  manager.gotoScene("nowhere", Effect::crossfade);
  manager.applyPending();
  EXPECT_EQ(lines, Log{"no scene named 'nowhere'"});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager.currentName(), "first");
  // The failed request is dropped, not tried again at the next safe point.
  EXPECT_FALSE(manager.hasPending());
}

TEST_F(SceneManagerTest, OnlyTheFirstRequestOfAFrameCounts) {
  enterFirst("first");
  current().leaveFor("second");
  current().leaveFor("third");
  manager.applyPending();
  EXPECT_EQ(manager.currentName(), "second");
  // A second safe point shows that "third" was refused, not queued behind "second".
  manager.applyPending();
  EXPECT_EQ(manager.currentName(), "second");
}

TEST_F(SceneManagerTest, ARequestDuringACrossfadeFinishesItAtOnceFirst) {
  enterFirst("first");
  manager.gotoScene("second", Effect::crossfade);
  manager.applyPending();
  runFrames(3);
  log.clear();
  manager.gotoScene("third", Effect::crossfade);
  manager.applyPending();
  // One applyPending both winds up the running fade and builds "third", so no more than two scenes
  // are ever in the group.
  EXPECT_EQ(log, (Log{"clean first", "first cleans", "view gone first", "destroy first",
                      "remove first", "build third", "enter third"}));
  ASSERT_EQ(managerView.numChildren(), 2u);
  EXPECT_EQ(managerView.child(0)->alpha(), 1.0f);  // "second" was put at full alpha, now fades out
  EXPECT_EQ(managerView.child(1)->alpha(), 0.0f);
  runFrames(12);
  EXPECT_EQ(log.back(), "remove second");
  EXPECT_EQ(managerView.numChildren(), 1u);
}

TEST_F(SceneManagerTest, ACrossfadeWhoseTweensWereCancelledStillEnds) {
  enterFirst("first");
  manager.gotoScene("second", Effect::crossfade);
  manager.applyPending();
  tweens.cancelAll();  // a scene clearing every tween must not leave input off for good
  runFrames(1);
  EXPECT_FALSE(manager.inTransition());
  EXPECT_EQ(managerView.numChildren(), 1u);
  // No frame ran before the cancel, so the new view stood at alpha 0; the manager must set the
  // final value itself.
  EXPECT_EQ(managerView.child(0)->alpha(), 1.0f);
}

TEST_F(SceneManagerTest, EveryEntryBuildsTheSceneAfresh) {
  for (const char* name : {"first", "second", "first"}) {
    manager.gotoScene(name);
    manager.applyPending();
  }
  // The second "first" is still current, so two were built but only one destroyed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "build first"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "destroy first"), 1);
  EXPECT_EQ(log.back(), "remove second");
  EXPECT_EQ(managerView.numChildren(), 1u);
}

TEST_F(SceneManagerTest, AnEntryThatAsksToLeaveAtOnceLeavesAtTheNextSafePoint) {
  add("fourth", [](SceneManager& m) { m.gotoScene("second", Effect::crossfade); });
  enterFirst("first");
  manager.gotoScene("fourth");
  manager.applyPending();
  // The request made while "fourth" was being built waits for the next applyPending; this one does
  // not go on to serve it.
  EXPECT_EQ(manager.currentName(), "fourth");
  EXPECT_TRUE(manager.hasPending());
  runFrames(1);
  EXPECT_EQ(manager.currentName(), "second");
  EXPECT_TRUE(manager.inTransition());
}

TEST_F(SceneManagerTest, DestroyingTheManagerRemovesViewsBeforeScenesWithoutCleaning) {
  {
    Tweens ownTweens;
    // Borrows the fixture's group, which outlives it, so the test can see that no view is left
    // behind. Declared after ownTweens, it is destroyed before them.
    SceneManager own(managerView, ownTweens, {});
    own.registerScene("first", [&] { return std::make_unique<LoggingScene>(log, own, "first", nullptr); });
    own.registerScene("second", [&] { return std::make_unique<LoggingScene>(log, own, "second", nullptr); });
    own.gotoScene("first");
    own.applyPending();
    // Left in mid-crossfade on purpose, so that two scenes are alive when the manager goes.
    own.gotoScene("second", Effect::crossfade);
    own.applyPending();
    log.clear();
  }
  // No "first cleans" or "second cleans": the destructor skips clean(). Each view goes just before
  // its own scene, the older pair first.
  EXPECT_EQ(log, (Log{"view gone first", "destroy first", "view gone second", "destroy second"}));
  EXPECT_EQ(managerView.numChildren(), 0u);
}

}  // namespace
}  // namespace tiltwick::engine
