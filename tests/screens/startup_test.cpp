/*
 * Checks the game's start-up from its first step to the title: step order, the caps around the
 * content, other window shapes, the settings file and the list of scenes. The tests start a game
 * through the fixture or a harness, run some frames, and then read shared state, named objects or
 * single pixels. The step test also passes an observer that runs after each step and holds a table
 * of effects against the engine. Start-up only asks for the title, so a frame must run before that
 * scene is current.
 */
#include "screens/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/render/offscreen_target.h"
#include "engine/storage/settings_store.h"
#include "level-slots/level_table.h"
#include "screens/title_screen.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/harness.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::screens::test {
namespace {

using engine::Engine;
using nlohmann::json;
using S = StartUpStep;

// What each step leaves behind, and the step from which it must be seen: every effect is absent
// before its step and present from it on, so a step moved out of its place shows here.
struct Effect {
  const char* what;
  StartUpStep from;
  // Must only read: it is called again after each step, so a change made here would leak into
  // later checks.
  std::function<bool(Engine&, const libs::SharedState&)> seen;
};

// Tests the object itself before its children, and children from index 0 up, so of two objects
// sharing a name the earlier one in the tree wins. Null means that neither the object nor anything
// below it has the name.
engine::DisplayObject* findNamed(engine::DisplayObject& object, const std::string& name) {
  if (object.name == name) return &object;
  if (auto* group = dynamic_cast<engine::Group*>(&object))
    for (std::size_t i = 0; i < group->numChildren(); ++i)
      if (auto* found = findNamed(*group->child(i), name)) return found;
  return nullptr;
}

// Built on the first call and then reused. That works because the lambdas capture nothing and are
// handed the engine and state of the current run.
const std::vector<Effect>& startUpEffects() {
  static const std::vector<Effect> effects{
      {"console unbuffered", S::unbufferConsole,
       [](Engine&, const libs::SharedState&) { return (std::cout.flags() & std::ios::unitbuf) != 0; }},
      {"status bar hidden", S::hideStatusBar,
       [](Engine& e, const libs::SharedState&) { return e.device().statusBarHidden() == true; }},
      {"scenes registered", S::loadSceneManager,
       [](Engine& e, const libs::SharedState&) { return e.scenes().has("main-screen") && e.scenes().has("level1"); }},
      {"promoteFlag", S::loadRateAppLib, [](Engine&, const libs::SharedState& s) { return s.promoteFlag; }},
      {"particle facility shared", S::loadParticleEffects,
       [](Engine& e, const libs::SharedState& s) { return s.particles == &e.particles(); }},
      {"multitouch", S::enableMultitouch, [](Engine& e, const libs::SharedState&) { return e.device().multitouchEnabled(); }},
      {"settings file", S::openSettings,
       [](Engine& e, const libs::SharedState&) { return e.documents().exists(engine::SettingsStore::defaultFileName); }},
      {"start-up group", S::createStartUpGroup,
       [](Engine& e, const libs::SharedState&) { return findNamed(e.stage().root(), "startUpGroup") != nullptr; }},
      {"adCount 1", S::resetAdCount, [](Engine&, const libs::SharedState& s) { return s.adCount == 1; }},
      {"hideAd", S::defineHideAd, [](Engine&, const libs::SharedState& s) { return static_cast<bool>(s.hideAd); }},
      {"upper cap", S::placeUpperCap,
       [](Engine& e, const libs::SharedState&) { return findNamed(e.stage().root(), "upperCap") != nullptr; }},
      {"lower cap", S::placeLowerCap,
       [](Engine& e, const libs::SharedState&) { return findNamed(e.stage().root(), "lowerCap") != nullptr; }},
      {"scene view in the start-up group", S::mountSceneView,
       [](Engine& e, const libs::SharedState&) {
         // Until the group exists findNamed gives null, so a view without a parent would count as
         // mounted too early. The check relies on the view having some other parent until then.
         return e.sceneView().parent() == findNamed(e.stage().root(), "startUpGroup");
       }},
      {"title asked for", S::enterTitle, [](Engine& e, const libs::SharedState&) { return e.scenes().hasPending(); }},
  };
  return effects;
}

TEST(StartUp, RunsItsStepsInOrderEachOnce) {
  // The flag belongs to the whole process, and an earlier start-up may have left it set. Cleared
  // here, it can only be seen after the first step if that step sets it.
  std::cout << std::nounitbuf;
  libs::SharedState shared;
  shared.adCount = 5;  // whatever came before, the start-up sets it
  std::vector<StartUpStep> steps;
  testing::Harness h([&](Engine& e) {
    // Runs after the step it names, so an effect is already expected at its own step: for the step
    // numbered 3, rows from 0 to 3 must be seen and rows from 4 on must not.
    startGame(e, shared, [&](StartUpStep step) {
      steps.push_back(step);
      for (const Effect& effect : startUpEffects())
        EXPECT_EQ(effect.seen(e, shared), step >= effect.from)
            << effect.what << " after step " << static_cast<int>(step);
    });
  });
  // The table has 14 rows for 16 steps, so two steps are covered only by this count and the order
  // check. Comparing each value with its index catches a step that is skipped, repeated or
  // swapped.
  ASSERT_EQ(steps.size(), 16u);
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(steps[i]), i);
  // Off a phone, the system UI is never touched.
  EXPECT_TRUE(h.engine().device().systemUiModeHistory().empty());
  // The title is still pending at this point; the frame enters it.
  h.step();
  EXPECT_EQ(h.engine().scenes().currentName(), "main-screen");
  // Gives later tests in this process a buffered console again.
  std::cout << std::nounitbuf;
}

TEST(StartUp, TheFirstSceneIsTheTitleShownWithoutATransition) {
  Game game;
  EXPECT_EQ(game.scene(), "main-screen");
  EXPECT_FALSE(game.engine().scenes().inTransition());
  EXPECT_EQ(game.engine().sceneView().alpha(), 1);
  EXPECT_EQ(game.shared.adCount, 1);
  EXPECT_TRUE(game.shared.promoteFlag);
  game.shared.hideAd();  // does nothing, at any time
  EXPECT_EQ(game.shared.adCount, 1);
}

TEST(StartUp, CapsStandAboveAndBelowTheContentAreaTheLowerOneTurned) {
  Game game;
  auto* upper = dynamic_cast<engine::Image*>(game.find("upperCap"));
  auto* lower = dynamic_cast<engine::Image*>(game.find("lowerCap"));
  // A missing cap and one that is not an Image both give null, which the loop would then
  // dereference.
  ASSERT_TRUE(upper && lower);
  for (engine::Image* cap : {upper, lower}) {
    EXPECT_EQ(cap->file(), "ends-1.png");
    EXPECT_EQ(cap->contentSize().width, 600);
    EXPECT_EQ(cap->contentSize().height, 256);
    EXPECT_EQ(cap->x(), 300);
  }
  // Positions are centres: 256 points tall around -128 covers -256 to 0, ending where the content
  // begins. The lower cap covers 1024 to 1280 in the same way.
  EXPECT_EQ(upper->y(), -128);
  EXPECT_EQ(upper->rotation(), 0);
  EXPECT_EQ(lower->y(), 1152);
  EXPECT_EQ(lower->rotation(), 180);
}

// Colours of the last frame at content points (the headless view starts at content (−84, −56)).
engine::Color pixelAt(Engine& engine, float x, float y) {
  auto& target = dynamic_cast<engine::OffscreenTarget&>(engine.renderTarget());
  // One pixel stands for one point here, so content (300, -28) is read from pixel (384, 28).
  return target.readPixel(static_cast<int>(x + 84), static_cast<int>(y + 56));
}
// Allows a little rounding in the drawn colour and ignores alpha.
bool isBlack(engine::Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

TEST(StartUp, CapsLieAboveEverySceneEvenItsBlackCoverAndTextOnTheStageLiesAboveThem) {
  Game game;
  // Thirty frames of 33.3 ms make one second, by which time the logo has stopped growing.
  game.h.step(30);
  game.engine().draw();
  // Both cap points lie 28 points outside the content, inside the caps and still within the
  // default view. The third lies halfway across the 84 points of bleed on the left.
  const engine::Color capTop = pixelAt(game.engine(), 300, -28);
  const engine::Color capBottom = pixelAt(game.engine(), 300, 1052);
  const engine::Color leftBleed = pixelAt(game.engine(), -42, 512);
  // The leave's black cover spans the whole bleed; only the caps stay in front of it.
  game.tap("moreGamesButton");
  game.engine().draw();
  EXPECT_TRUE(isBlack(pixelAt(game.engine(), -42, 512)));
  EXPECT_TRUE(isBlack(pixelAt(game.engine(), 300, 512)));
  for (float y : {-28.0f, 1052.0f}) {
    const engine::Color now = pixelAt(game.engine(), 300, y);
    const engine::Color before = y < 0 ? capTop : capBottom;
    EXPECT_FALSE(isBlack(now)) << y;
    EXPECT_EQ(now.r, before.r) << y;
    EXPECT_EQ(now.g, before.g) << y;
  }
  // Shows that the black read there after the tap came from the cover and was not there before.
  EXPECT_FALSE(isBlack(leftBleed));
  // A scene's object put straight on the stage, as a loader's text is, covers the caps.
  auto* text = game.engine().gameLayer().add<engine::Rect>(100, 20);
  // Pure red makes the rectangle easy to tell from the cap beneath its centre.
  text->fill = engine::Color{255, 0, 0, 255};
  text->setPosition(300, -28);
  game.engine().draw();
  const engine::Color over = pixelAt(game.engine(), 300, -28);
  EXPECT_EQ(over.r, 255);
  EXPECT_EQ(over.g, 0);
  text->removeSelf();
}

TEST(StartUp, OnAWindowOfAnotherShapeTheTitleIsLetterboxedWithItsBleedBesideIt) {
  // Declared before the harness so that it outlives the engine whose start-up receives a reference
  // to it.
  libs::SharedState shared;
  // 1400 × 1000: the content is 586 pixels wide from x 407; the bleed reaches from 325 to 1075.
  testing::Harness h([&](Engine& e) { startGame(e, shared); },
                     [](engine::EngineConfig& config) {
                       config.headlessWidth = 1400;
                       config.headlessHeight = 1000;
                     });
  h.step(30);
  h.engine().draw();
  auto& target = dynamic_cast<engine::OffscreenTarget&>(h.engine().renderTarget());
  // The height sets the scale, 1000 / 1024 or about 0.977. The content is then 600 × 0.977 = 586
  // wide, leaving 407 on either side, of which the bleed takes 84 × 0.977 = 82.
  EXPECT_EQ(target.pixelWidth(), 1400);
  EXPECT_EQ(target.pixelHeight(), 1000);
  EXPECT_TRUE(isBlack(target.readPixel(100, 500)));   // bar
  EXPECT_TRUE(isBlack(target.readPixel(1300, 500)));  // bar
  EXPECT_FALSE(isBlack(target.readPixel(360, 500)));  // the left bleed
  EXPECT_FALSE(isBlack(target.readPixel(700, 500)));  // the title
}

// On a phone taller than the bleed the caps reach into the bands beyond it: no row of the window
// is left black above or below the content, in screenshots as in the window.
TEST(StartUp, OnATallWindowTheCapsFillTheBandsBeyondTheBleed) {
  // Here the width sets the scale. At 1125 × 2436 it is 1.875, so the content is 1920 pixels tall
  // with 258 free above it, about 138 points, which a cap of 256 points covers.
  const struct {
    int width, height;
  } windows[] = {{1125, 2436}, {1080, 2400}};
  for (const auto& window : windows) {
    SCOPED_TRACE(std::to_string(window.width) + " x " + std::to_string(window.height));
    libs::SharedState shared;
    testing::Harness h([&](Engine& e) { startGame(e, shared); },
                       [&](engine::EngineConfig& config) {
                         config.headlessWidth = window.width;
                         config.headlessHeight = window.height;
                       });
    h.step(30);
    h.engine().draw();
    auto& target = dynamic_cast<engine::OffscreenTarget&>(h.engine().renderTarget());
    const engine::Letterbox box = target.letterbox();
    const int bleedTop = static_cast<int>(box.toPixels({0, engine::bleedArea.y}).y);
    // The first row below the bleed, hence the >= in beyondTheBleed. Only y is used, so the x of 0
    // does not matter.
    const int bleedBottom =
        static_cast<int>(box.toPixels({0, engine::bleedArea.y + engine::bleedArea.height}).y);
    // Without bands beyond the bleed the loop would skip every row and the test would pass having
    // checked nothing.
    ASSERT_GT(bleedTop, 0);
    ASSERT_LT(bleedBottom, window.height);
    const auto beyondTheBleed = [&](int y) { return y < bleedTop || y >= bleedBottom; };
    for (int y = 0; y < window.height; ++y) {
      if (!beyondTheBleed(y)) continue;
      // Samples near both edges and in the middle. The assertion ends the test at the first black
      // pixel instead of reporting thousands.
      for (int x : {1, window.width / 2, window.width - 2})
        ASSERT_FALSE(isBlack(target.readPixel(x, y))) << x << "," << y;
    }
  }
}

struct SettingsCase {
  const char* name;
  std::optional<std::string> file;  // none: no file at all
  json expected;
};

// A list of pairs that each start with a string becomes a JSON object, so comparisons ignore key
// order and spacing.
const json kDefaults{{"isSoundOn", true}, {"isMusicOn", true}, {"adCount", 1}};

TEST(StartUp, TheSettingsFileEndsHoldingTheDefaultsWhateverItHeldAndTheTitleFollows) {
  // The explicit length in the binary case keeps its two trailing zero bytes. The last case stores
  // two keys, which must survive while only the absent isSoundOn is filled in.
  const std::vector<SettingsCase> cases{
      {"missing", std::nullopt, kDefaults},
      {"empty", "", kDefaults},
      {"cut short", "{\"isSoundOn\": tr", kDefaults},
      {"a list", "[true, 1]", kDefaults},
      {"a number", "42", kDefaults},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), kDefaults},
      {"stored values kept", R"({"adCount": 7, "isMusicOn": false})",
       json{{"adCount", 7}, {"isMusicOn", false}, {"isSoundOn", true}}},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The file has to be in place before the harness is built, because its constructor already
    // runs the start-up. The harness is therefore pointed at this folder instead of its own.
    engine::TempFolder documents;
    if (c.file) {
      engine::DocumentsFolder folder(documents.path());
      ASSERT_TRUE(folder.replace(engine::SettingsStore::defaultFileName, *c.file));
    }
    libs::SharedState shared;
    testing::Harness h([&](Engine& e) { startGame(e, shared); },
                       [&](engine::EngineConfig& config) { config.documentsDir = documents.path(); });
    h.step();
    EXPECT_EQ(h.engine().scenes().currentName(), "main-screen");
    // The run's counter starts at 1 whatever the file holds under the same name.
    EXPECT_EQ(shared.adCount, 1);
    const auto text = h.engine().documents().read(engine::SettingsStore::defaultFileName);
    ASSERT_TRUE(text);
    // With exceptions off, malformed text parses to a discarded value that equals nothing
    // expected, so it fails the comparison instead of throwing.
    EXPECT_EQ(json::parse(*text, nullptr, false), c.expected);
  }
}

// --help lists what the game registers: every name but the levels' and their loaders' by
// itself, those two families as one range each.
TEST(StartUp, TheSceneListNamesEveryRegisteredScene) {
  Game game;
  const std::vector<std::string> listed = sceneList();
  // Range entries are not scene names, so each level and loader name has to turn up here, and
  // nothing else may.
  std::set<std::string> unlisted;
  for (const std::string& name : game.engine().scenes().names())
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) unlisted.insert(name);
  std::set<std::string> families;
  for (const level_slots::Level& level : level_slots::kLevels) {
    families.insert(level.slot.sceneName());
    families.insert(level.slot.loaderName());
  }
  EXPECT_EQ(unlisted, families);
  // Catches what the set comparison cannot: a listed name that is not registered, or one listed
  // twice, makes the list too long. The 2 stands for the range entries, which come last.
  EXPECT_EQ(listed.size(), game.engine().scenes().names().size() - families.size() + 2);
  EXPECT_EQ(listed[listed.size() - 2], "level1 … level75");
  EXPECT_EQ(listed.back(), "load-level-1 … load-level-75");
}

}  // namespace
}  // namespace tiltwick::screens::test
