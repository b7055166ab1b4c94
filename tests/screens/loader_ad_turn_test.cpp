// A loader's ad turn against the game's own ads service, answering each load as `--ads fill`,
// `fail` or `silent` makes it: when the ad is asked for, shown and closed, when the loader goes
// on, the card over the loader (or over the table, for an ad that arrives late) taking every touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/render/offscreen_target.h"
#include "level-slots/level_table.h"
#include "screens/level_loader.h"
#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

using engine::AdOutcome;
using engine::AdScript;

// What a player would notice, by the frame since the loader's entry it happened on.
using Timeline = std::vector<std::pair<std::string, long>>;

constexpr int kLevel = 7;
const engine::Point kAwayFromTheCardsWords{300, 800};

class AdTurnRun {
 public:
  explicit AdTurnRun(AdScript answer) : game(Options{.ads = answer}) {
    game.shared.adCount = 2;  // as the run's first start leaves it: the next start is an ad turn
    placeTouchProbe();
  }

  engine::StandInAdPlugin& ads() { return game.engine().services().ads; }
  long framesSinceEntry() { return game.engine().frameCount() - entryFrame_; }

  void enterLoader() {
    game.h.enter(level_slots::levelNumbered(kLevel)->slot.loaderName());
    entryFrame_ = game.engine().frameCount();
    noted = {};
  }

  // Steps to `until` frames since the entry, tapping the middle of the screen on the listed frames.
  void runTo(long until, const std::vector<long>& tapsAt = {}) {
    while (framesSinceEntry() < until) {
      const bool tapNow = std::find(tapsAt.begin(), tapsAt.end(), framesSinceEntry() + 1) != tapsAt.end();
      if (tapNow) game.h.down(9, kAwayFromTheCardsWords.x, kAwayFromTheCardsWords.y);
      step();
      if (tapNow) {
        game.h.up(9, kAwayFromTheCardsWords.x, kAwayFromTheCardsWords.y);
        step();
      }
    }
  }

  bool cardShown() {
    const engine::DisplayObject* card = game.find("adOverlay");
    return card && card->isVisible();
  }
  // The card's shade is what the screen shows there, whatever lies beneath it.
  bool cardDrawnAt(engine::Point content) {
    game.engine().draw();
    auto& target = dynamic_cast<engine::OffscreenTarget&>(game.engine().renderTarget());
    const engine::Point pixel = target.letterbox().toPixels(content);
    const engine::Color c = target.readPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // 235/255 of (10, 14, 30) over whatever is beneath.
    return c.r <= 30 && c.g <= 34 && c.b >= 27 && c.b <= 48;
  }

  Game game;
  Timeline noted;
  int probeTouches = 0;

 private:
  // A listener over the whole game layer, above every scene: only the card stands above it.
  void placeTouchProbe() {
    auto* probe = game.engine().gameLayer().add<engine::Rect>(768, 1136);
    probe->name = "touchProbe";
    probe->fill = {0, 0, 0, 0};
    probe->setPosition(300, 512);
    probe->setTouchListener([this](engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::began) ++probeTouches;
      return true;
    });
  }

  void step() {
    const std::size_t loads = ads().loadRequests().size();
    const bool shown = cardShown();
    const int adCount = game.shared.adCount;
    const std::string scene = game.scene();
    game.h.step();
    const long frame = framesSinceEntry();
    if (ads().loadRequests().size() > loads) noted.emplace_back("ad requested", frame);
    if (!shown && cardShown()) noted.emplace_back("card shown", frame);
    if (shown && !cardShown()) noted.emplace_back("card closed", frame);
    if (adCount != 0 && game.shared.adCount == 0) noted.emplace_back("adCount 0", frame);
    if (scene != game.scene()) noted.emplace_back("enters " + game.scene(), frame);
    // Keep the probe on top of the game layer as scenes come and go beneath it.
    if (engine::DisplayObject* probe = game.find("touchProbe")) probe->toFront();
  }

  long entryFrame_ = 0;
};

struct TurnCase {
  const char* story;
  AdScript answer;
  std::vector<long> tapsAt;  // frames since the entry a tap begins on, in the middle of the screen
  Timeline timeline;
  std::vector<std::string> trace;  // from the loader's entry to the table's
  int adCountAtEnd;
  int touchesBeneathTheCard;
};

TEST(LoaderAdTurn, RequestAtOneSecondChecksEverySecondGoesOnAtTheCloseOrAfterEightAndAHalf) {
  const std::vector<std::string> asked{"scene load-level-7", "ad load", "scene level7"};
  const std::vector<std::string> shownAndClosed{"scene load-level-7", "ad load", "ad show", "ad hidden",
                                                "scene level7"};
  const TurnCase cases[] = {
      {"fill: shown half a second after the request, closed by itself three seconds later",
       {AdOutcome::fill},
       {},
       {{"ad requested", 30}, {"card shown", 45}, {"card closed", 135}, {"adCount 0", 135}, {"enters level7", 150}},
       shownAndClosed, 0, 0},
      {"fill, the card tapped: its close resets adCount and the next check goes on",
       {AdOutcome::fill},
       {60},
       {{"ad requested", 30}, {"card shown", 45}, {"card closed", 61}, {"adCount 0", 61}, {"enters level7", 90}},
       shownAndClosed, 0, 0},
      {"fill, tapped before the card came and while it shows: only the first reaches the game",
       {AdOutcome::fill},
       {20, 100},
       {{"ad requested", 30}, {"card shown", 45}, {"card closed", 101}, {"adCount 0", 101}, {"enters level7", 120}},
       shownAndClosed, 0, 1},
      {"fail: nothing to show, the loader waits for its limit", {AdOutcome::fail}, {},
       {{"ad requested", 30}, {"enters level7", 255}}, asked, 3, 0},
      {"silent: no answer at all, the loader goes on at its limit", {AdOutcome::silent}, {},
       {{"ad requested", 30}, {"enters level7", 255}}, asked, 3, 0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.story);
    AdTurnRun run(c.answer);
    const std::size_t traceBefore = run.game.h.traceLines().size();
    run.enterLoader();
    run.runTo(300, c.tapsAt);
    EXPECT_EQ(run.noted, c.timeline);
    const std::vector<std::string>& trace = run.game.h.traceLines();
    EXPECT_EQ(std::vector<std::string>(trace.begin() + static_cast<long>(traceBefore), trace.end()), c.trace);
    EXPECT_EQ(run.game.shared.adCount, c.adCountAtEnd);
    EXPECT_EQ(run.probeTouches, c.touchesBeneathTheCard);
    EXPECT_EQ(run.game.scene(), "level7");
  }
}

TEST(LoaderAdTurn, TheCardCoversTheLoaderItsTextAndTheCaps) {
  AdTurnRun run({AdOutcome::fill});
  run.enterLoader();
  run.runTo(44);
  EXPECT_FALSE(run.cardShown());
  EXPECT_FALSE(run.cardDrawnAt(kAwayFromTheCardsWords));
  run.runTo(46);
  ASSERT_TRUE(run.cardShown());
  ASSERT_NE(run.game.find("loadingText"), nullptr);  // still up beneath it
  engine::Group& stage = run.game.engine().stage().root();
  EXPECT_EQ(stage.child(stage.numChildren() - 1), run.game.find("adOverlay"));
  for (engine::Point at : {kAwayFromTheCardsWords, engine::Point{300, -40}, engine::Point{300, 1070},
                           engine::Point{-60, 512}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    EXPECT_TRUE(run.cardDrawnAt(at));
  }
}

TEST(LoaderAdTurn, AnAdArrivingAfterTheLoaderWentOnShowsOverTheTableAndItsCloseStillResetsTheCount) {
  AdTurnRun run({AdOutcome::fill, 9000});  // loaded nine seconds after the request
  run.enterLoader();
  run.runTo(255);
  EXPECT_EQ(run.game.scene(), "level7");
  EXPECT_EQ(run.game.shared.adCount, 3);
  while (!run.cardShown() && run.framesSinceEntry() < 400) run.runTo(run.framesSinceEntry() + 1);
  ASSERT_TRUE(run.cardShown());
  const long shownAt = run.framesSinceEntry();
  EXPECT_GE(shownAt, 30 + 269);  // nine seconds after the request, to the stand-in's clock
  EXPECT_TRUE(run.cardDrawnAt(kAwayFromTheCardsWords));

  // Taken by the card, not by the table beneath; the close resets the count as before.
  run.runTo(shownAt + 30, {shownAt + 10});
  EXPECT_EQ(run.probeTouches, 0);
  EXPECT_FALSE(run.cardShown());
  EXPECT_FALSE(run.cardDrawnAt(kAwayFromTheCardsWords));
  EXPECT_EQ(run.game.shared.adCount, 0);
  const Timeline expected{{"ad requested", 30}, {"enters level7", 255}, {"card shown", shownAt},
                          {"card closed", shownAt + 11}, {"adCount 0", shownAt + 11}};
  EXPECT_EQ(run.noted, expected);
  EXPECT_EQ(run.game.scene(), "level7");

  // With the card gone, touches reach the game again, and the next start is a plain one.
  run.runTo(shownAt + 40, {shownAt + 35});
  EXPECT_EQ(run.probeTouches, 1);
  run.enterLoader();
  EXPECT_EQ(run.game.current<LevelLoader>().turn(), LoaderTurn::plain);
}

}  // namespace
}  // namespace tiltwick::screens::test
