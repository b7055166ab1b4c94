// The earlier title screen, "main-screen-old1", entered by name from the real start-up: where its
// promotion panel rests on screens of three shapes, the tab's slides, the adverts and icons, and
// what its clean cancels.
#include "screens/earlier_title/earlier_title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/offscreen_target.h"
#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

constexpr const char* kScene = "main-screen-old1";
constexpr int kSlideFrames = 9;  // 300 ms

struct EarlierTitle {
  explicit EarlierTitle(Options options = {}) : game(options) { game.h.enter(kScene); }

  EarlierTitleScreen& screen() { return game.current<EarlierTitleScreen>(); }
  PromotionPanel& panel() { return screen().promotionPanel(); }
  float panelY() { return panel().group().y(); }
  // A touch on an object's centre that begins and, a frame later, ends.
  void tapOn(const engine::DisplayObject& object) {
    const engine::Point at = object.contentTransform().apply({0, 0});
    game.h.tap(at.x, at.y);
  }
  // The tab's lower end, below the middle icon that covers its upper end.
  void tapTab() {
    const engine::Point at = panel().tab()->contentTransform().apply({80, 0});
    game.h.tap(at.x, at.y);
  }
  void slideOpen() {
    tapTab();
    game.h.step(kSlideFrames);
    ASSERT_TRUE(panel().isOpen());
  }
  const std::vector<engine::StoreRequest>& storeRequests() {
    return game.engine().services().storePopups.requests();
  }

  Game game;
};

struct ScreenShape {
  int width, height;
  double extraHeight;
  float closed, open;
};

TEST(EarlierTitle, ThePanelRestsAboveTheTopEdgeOfEveryScreenShapeAndSlidesExactlyToItsPlaces) {
  const ScreenShape shapes[] = {
      {1536, 2048, 0, -420, 20},
      {1080, 1920, 42.67, -441, -1},
      {1125, 2436, 275.2, -558, -118},
      {0, 0, 0, -420, 20},  // the headless bleed, wider than the content's shape
  };
  for (const ScreenShape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    EarlierTitle t(Options{.windowWidth = s.width, .windowHeight = s.height});
    EXPECT_NEAR(t.screen().letterboxExtraHeight(), s.extraHeight, 0.005);
    EXPECT_EQ(t.panel().positions().closed, s.closed);
    EXPECT_EQ(t.panel().positions().open, s.open);
    EXPECT_EQ(t.panelY(), s.closed);
    EXPECT_EQ(t.panel().group().x(), 0);
    EXPECT_FALSE(t.panel().isOpen());

    t.tapTab();
    EXPECT_GT(t.panelY(), s.closed);
    EXPECT_LT(t.panelY(), s.open);
    t.game.h.step(kSlideFrames);
    // Exactly there, or the next touch would open it again instead of closing it.
    EXPECT_EQ(t.panelY(), s.open);
    EXPECT_TRUE(t.panel().isOpen());
    t.tapTab();
    t.game.h.step(kSlideFrames);
    EXPECT_EQ(t.panelY(), s.closed);
  }
}

TEST(EarlierTitle, OnAScreenAsWideAsTheContentNinetyOnePointsOfTheClosedTabShow) {
  EarlierTitle t(Options{.windowWidth = 1536, .windowHeight = 2048});
  const engine::Image& tab = *t.panel().tab();
  EXPECT_EQ(tab.file(), "app-ads-popup/button-free-games4-up.png");
  EXPECT_EQ(tab.rotation(), 90);
  // Turned, its lower end is the far end of its 202-point side.
  const engine::Point lowerEnd = tab.contentTransform().apply({101, 0});
  EXPECT_NEAR(lowerEnd.y, 91, 0.5);
  EXPECT_NEAR(lowerEnd.x, 300, 0.01);
}

// Hides all of the screen but the panel, so the tab's see-through corners show no light art.
void showOnlyThePanel(EarlierTitle& t) {
  engine::Group& scene = *t.panel().group().parent();
  for (std::size_t i = 0; i < scene.numChildren(); ++i)
    if (scene.child(i) != &t.panel().group()) scene.child(i)->setVisible(false);
}

// The light pixels (the label's letters on the orange tab) of the tab's part that shows below the
// middle icon and inside the content area, where no screen cap lies in front of it.
int shownLabelPixels(EarlierTitle& t) {
  engine::Engine& engine = t.game.engine();
  engine.draw();
  const engine::Image& tab = *t.panel().tab();
  const engine::Image& icon = *t.panel().icon(2);
  // Turned, the tab's 202-point side runs down the screen; its rim is left out.
  const engine::Point upper = tab.contentTransform().apply({-101, 42});
  const engine::Point lower = tab.contentTransform().apply({101, -42});
  const float iconBottom = icon.contentTransform().apply({0, icon.contentSize().height / 2}).y;
  const engine::Letterbox box = engine.renderTarget().letterbox();
  const engine::Point from = box.toPixels({std::min(upper.x, lower.x), std::max({iconBottom, upper.y, 0.0f})});
  const engine::Point to = box.toPixels({std::max(upper.x, lower.x), lower.y});
  auto& target = dynamic_cast<engine::OffscreenTarget&>(engine.renderTarget());
  int light = 0;
  for (int y = static_cast<int>(std::ceil(from.y)); y < static_cast<int>(to.y); ++y)
    for (int x = static_cast<int>(std::ceil(from.x)); x < static_cast<int>(to.x); ++x) {
      const engine::Color c = target.readPixel(x, y);
      if (std::min({c.r, c.g, c.b}) >= 200) ++light;
    }
  return light;
}

// Closed, only the tab's lower end shows (91 points, or 70 beside the cap on a 1080 × 1920
// screen); open, more of it: the label shows whole in both.
TEST(EarlierTitle, TheClosedTabShowsAllOfTheLabelThatTheOpenOneShows) {
  const ScreenShape shapes[] = {{1536, 2048, 0, -420, 20}, {1080, 1920, 42.67, -441, -1}};
  for (const ScreenShape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    EarlierTitle t(Options{.windowWidth = s.width, .windowHeight = s.height});
    ASSERT_EQ(t.panelY(), s.closed);
    showOnlyThePanel(t);
    const int closed = shownLabelPixels(t);
    t.slideOpen();
    ASSERT_EQ(t.panelY(), s.open);
    const int open = shownLabelPixels(t);
    EXPECT_GT(open, 0);
    EXPECT_NEAR(closed, open, open / 50.0);
  }
}

TEST(EarlierTitle, ATabTouchDuringASlideSlidesToTheOpenPlaceOverAFull300Ms) {
  EarlierTitle t;
  t.slideOpen();
  t.tapTab();  // closing
  t.game.h.step(2);
  const float turnedAt = t.panelY();
  EXPECT_LT(turnedAt, 20);
  t.tapTab();  // back towards open, from wherever it is
  t.game.h.step(kSlideFrames - 3);
  EXPECT_GT(t.panelY(), turnedAt);
  EXPECT_FALSE(t.panel().isOpen());
  t.game.h.step(2);
  EXPECT_TRUE(t.panel().isOpen());

  // While opening, another touch starts another slide to the open place.
  EarlierTitle opening;
  opening.tapTab();
  opening.game.h.step(3);
  opening.tapTab();
  opening.game.h.step(kSlideFrames - 3);
  EXPECT_FALSE(opening.panel().isOpen());
  opening.game.h.step(2);
  EXPECT_TRUE(opening.panel().isOpen());
}

TEST(EarlierTitle, OnlyATouchThatBeginsOnThePanelActs) {
  EarlierTitle t;
  const engine::Point tab = t.panel().tab()->contentTransform().apply({80, 0});
  // Begun on the logo, moved onto the tab and lifted there: the tab hears only moved and ended.
  t.game.h.down(1, 300, 450);
  t.game.h.step();
  t.game.h.move(1, tab.x, tab.y);
  t.game.h.step();
  t.game.h.up(1, tab.x, tab.y);
  t.game.h.step(kSlideFrames);
  EXPECT_EQ(t.panelY(), -420);
  // A touch that begins on the tab slides it at once, before it is lifted.
  t.game.h.down(2, tab.x, tab.y);
  t.game.h.step();
  EXPECT_GT(t.panelY(), -420);
}

TEST(EarlierTitle, TheAdvertOnShowOpensItsAppsStorePageAndAnIconPutsItsAdvertOnShow) {
  EarlierTitle t;
  t.slideOpen();
  PromotionPanel& panel = t.panel();
  engine::Group& group = panel.group();
  // Row 1's advert shows first.
  EXPECT_EQ(group.indexOf(panel.advert(0)), group.numChildren() - 1);

  t.tapOn(*panel.advert(0));
  ASSERT_EQ(t.storeRequests().size(), 1u);
  const engine::StoreIds expectedFirst{"612400101", "com.quillsend.marbledrift", "", {"amazon", "samsung", "google"}};
  EXPECT_EQ(t.storeRequests()[0], (engine::StoreRequest{engine::StorePage::product, expectedFirst}));

  const std::size_t advert2 = group.indexOf(panel.advert(1)), advert5 = group.indexOf(panel.advert(4));
  t.tapOn(*panel.icon(3));
  EXPECT_EQ(group.indexOf(panel.advert(3)), group.numChildren() - 1);
  // The others keep their order.
  EXPECT_LT(group.indexOf(panel.advert(1)), group.indexOf(panel.advert(4)));
  EXPECT_LT(advert2, advert5);
  EXPECT_EQ(t.storeRequests().size(), 1u);  // an icon opens nothing

  t.tapOn(*panel.advert(0));  // the same place: the advert on show takes it
  ASSERT_EQ(t.storeRequests().size(), 2u);
  EXPECT_EQ(t.storeRequests()[1].ids.appStoreId, "612400104");
  EXPECT_EQ(t.storeRequests()[1].ids.androidPackageName, "com.quillsend.bricktower");
  EXPECT_EQ(t.storeRequests()[1].ids.nookEan, "");
  EXPECT_TRUE(panel.isOpen());  // a page opened changes nothing on the screen
}

TEST(EarlierTitle, TheMiddleIconCoversTheTabsUpperEnd) {
  EarlierTitle t;
  t.tapOn(*t.panel().icon(2));
  t.game.h.step(kSlideFrames);
  EXPECT_EQ(t.panelY(), -420);
  EXPECT_EQ(t.panel().group().indexOf(t.panel().advert(2)), t.panel().group().numChildren() - 1);
}

TEST(EarlierTitle, ThePanelIsMadeInItsOrderAboveTheButtonsWithTheLogoStandingStill) {
  EarlierTitle t;
  engine::Group& root = t.screen().view();
  engine::Group& group = t.panel().group();
  EXPECT_EQ(root.indexOf(&group), root.numChildren() - 1);
  EXPECT_GT(root.indexOf(&group), root.indexOf(&t.game.button("paddleRightButton")));
  std::vector<std::string> order;
  for (std::size_t i = 0; i < group.numChildren(); ++i) order.push_back(group.child(i)->name);
  // Row 1's advert was brought up last.
  EXPECT_EQ(order, (std::vector<std::string>{"panelBox", "panelTab", "icon1", "advert2", "icon2", "advert3", "icon3",
                                             "advert4", "icon4", "advert5", "icon5", "advert1"}));
  auto* box = dynamic_cast<engine::RoundedRect*>(group.child(0));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->cornerRadius(), 10);
  EXPECT_EQ(box->x(), 300);
  EXPECT_EQ(box->y(), 200);
  for (std::size_t row = 0; row < 5; ++row) {
    EXPECT_EQ(t.panel().advert(row)->y(), 140);
    EXPECT_EQ(t.panel().icon(row)->x(), 116 + 92 * static_cast<float>(row));
    EXPECT_EQ(t.panel().icon(row)->y(), 345);
  }
  engine::Image* logo = t.screen().logo();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->alpha(), 1);
  EXPECT_EQ(logo->xScale(), 1);
  EXPECT_EQ(t.game.engine().tweens().size(), 0u);
}

TEST(EarlierTitle, CleanCancelsThePanelsTweensTheSecondRegistrysTimersAndTheRatingOfferAndNothingElse) {
  EarlierTitle t(Options{.ratingFileThere = true});
  engine::Engine& engine = t.game.engine();
  EarlierTitlePackages& packages = t.screen().packages();
  // Someone else's work, on the engine's own registries, and the screen's packages' own.
  auto* marker = engine.gameLayer().add<engine::Rect>(10, 10);
  engine::TaskHandle othersTween = engine.tweens().to(*marker, {{engine::Property::x, 500}}, {10000});
  engine::TaskHandle othersFrameTimer = engine.frameTimers().schedule(60, [] {});
  engine::TaskHandle othersTimer = engine.timers().performWithDelay(60000, [] {});
  const engine::TaskRef panelsTween = packages.tweenManager().to(*marker, {{engine::Property::alpha, 0}}, {10000});
  bool secondFired = false;
  engine::TaskHandle secondTimer = packages.frameTimers().schedule(5, [&secondFired] { secondFired = true; });
  ASSERT_TRUE(t.screen().ratingOfferPending());

  t.tapTab();
  t.game.go("gamesButton");  // the slide still runs at the leave; clean comes at the fade's end
  EXPECT_EQ(t.game.scene(), "levels");
  EXPECT_EQ(packages.tweenManager().runningCount(), 0u);
  EXPECT_FALSE(panelsTween.isActive());
  EXPECT_FALSE(secondTimer.isActive());
  EXPECT_TRUE(packages.frameTimers().isEmpty());
  const float alphaAtClean = marker->alpha();
  t.game.h.step(200);
  EXPECT_EQ(marker->alpha(), alphaAtClean);
  EXPECT_FALSE(secondFired);
  EXPECT_EQ(t.game.rating.offers, 0);
  EXPECT_TRUE(othersTween.isActive());
  EXPECT_TRUE(othersFrameTimer.isActive());
  EXPECT_TRUE(othersTimer.isActive());
  marker->removeSelf();
}

TEST(EarlierTitle, OffersTheRatingTwoSecondsAfterEachEntryWhileTheFileIsThere) {
  EarlierTitle t(Options{.ratingFileThere = true});
  t.game.h.step(58);
  EXPECT_EQ(t.game.rating.offers, 0);
  t.game.h.step(2);
  EXPECT_EQ(t.game.rating.offers, 1);
  t.game.h.step(90);
  EXPECT_EQ(t.game.rating.offers, 1);
  t.game.h.enter(kScene);
  t.game.h.step(61);
  EXPECT_EQ(t.game.rating.offers, 2);

  EarlierTitle noFile;
  EXPECT_FALSE(noFile.screen().ratingOfferPending());
  noFile.game.h.step(90);
  EXPECT_EQ(noFile.game.rating.offers, 0);
}

TEST(EarlierTitle, ItsPackagesAreLoadedOnceAndTheSecondRegistryCountsFramesOfItsOwn) {
  EarlierTitle t;
  EarlierTitlePackages* first = &t.screen().packages();
  TweenManager* firstManager = &first->tweenManager();
  engine::FrameTimers& second = first->frameTimers();
  ASSERT_NE(&second, &t.game.engine().frameTimers());
  int calls = 0;
  engine::TaskHandle timer = second.schedule(0.5, [&calls] { ++calls; });
  t.game.engine().frameTimers().cancelAll();  // a loader's or a table's cancel does not reach it
  t.game.h.step(14);
  EXPECT_EQ(calls, 0);
  t.game.h.step();
  EXPECT_EQ(calls, 1);

  t.slideOpen();
  t.game.go("helpScreenButton");
  t.game.h.enter(kScene);
  EXPECT_EQ(&t.screen().packages(), first);
  EXPECT_EQ(&t.screen().packages().tweenManager(), firstManager);
  // A fresh panel, closed, row 1 on show.
  EXPECT_EQ(t.panelY(), -420);
  EXPECT_EQ(t.panel().group().indexOf(t.panel().advert(0)), t.panel().group().numChildren() - 1);
}

}  // namespace
}  // namespace tiltwick::screens::test
