/*
 * Works the list of promoted games by touch, after the title's own button and a full fade have
 * brought it up. Rows are checked against moreGamesList for place, picture and store ids, then a
 * banner's release must file one store request and leave the screen standing. Close is the only
 * way out tried here: it empties the banner group at once, while the fade is still running.
 */
#include "screens/more_games_screen.h"

#include <gtest/gtest.h>

#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

// Each test gets a new fixture and so a new game. The screen pointer is not owned and is good only
// while that scene is current, so the Close test stops using it before the fade ends.
class MoreGames : public ::testing::Test {
 protected:
  MoreGames() {
    game.go("moreGamesButton");
    screen = &game.current<MoreGamesScreen>();
  }
  // Rows count from 1, as the button names do, so banner(3) belongs to moreGamesList[2].
  engine::ImageButton& banner(int row) { return game.button("banner" + std::to_string(row)); }

  Game game;
  MoreGamesScreen* screen = nullptr;
};

TEST_F(MoreGames, TenBannersStandInAColumnAboveTheVeilWithTheirStoreIds) {
  engine::Group& root = screen->view();
  EXPECT_EQ(root.indexOf(&screen->bannerGroup()), root.numChildren() - 1);
  ASSERT_EQ(screen->bannerGroup().numChildren(), 10u);
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    const PromotedApp& app = moreGamesList[static_cast<std::size_t>(row - 1)];
    engine::ImageButton& b = banner(row);
    EXPECT_EQ(screen->bannerGroup().child(static_cast<std::size_t>(row - 1)), &b);
    EXPECT_EQ(b.contentSize().width, 600);
    EXPECT_EQ(b.contentSize().height, 90);
    EXPECT_EQ(b.x() - 300, 0);                   // left edge at 0
    // Rows are 96 apart: 90 of banner and a gap of 6. Row 3 has its top at 192 and its centre at
    // 237.
    EXPECT_EQ(b.y() - 45, 96.0f * (row - 1));    // top edge
    EXPECT_EQ(b.normalPicture().file(), app.bannerPicture);
    EXPECT_EQ(b.pressedPicture().file(), app.bannerPicture);
    // The order here is Nook, App Store, Android, while the store request below takes App Store,
    // Android, Nook. The ids are all strings, so a swap would still compile.
    EXPECT_EQ(b.id, engine::ButtonId(std::vector<std::string>{std::string(app.nookEan), std::string(app.appStoreId),
                                                              std::string(app.androidPackageName)}));
  }
  // The last banner ends at 954, Close begins at 964.
  engine::ImageButton& close = game.button("closeButton");
  EXPECT_EQ(close.y() - 25, 964);
  EXPECT_EQ(close.label()->text(), "Close");
  EXPECT_EQ(close.label()->style().size, 22);
  EXPECT_NE(game.find("veil"), nullptr);
  EXPECT_EQ(game.find("cabinetFront"), nullptr);
  EXPECT_EQ(game.find("gamesButton"), nullptr);
}

TEST_F(MoreGames, ABannerReleaseOpensThatAppsStorePageAndTheScreenStays) {
  auto& requests = game.engine().services().storePopups;
  for (int row : {3, 1, 10}) {
    SCOPED_TRACE(row);
    const PromotedApp& app = moreGamesList[static_cast<std::size_t>(row - 1)];
    // The count is not 0 even for the first row, since the tap that opened this screen clicked
    // too.
    const int clicks = game.clicks();
    game.tap("banner" + std::to_string(row));
    EXPECT_EQ(game.clicks(), clicks + 1);
    ASSERT_FALSE(requests.requests().empty());
    const engine::StoreRequest expected{
        engine::StorePage::product,
        engine::StoreIds{std::string(app.appStoreId), std::string(app.androidPackageName),
                         std::string(app.nookEan), {"amazon", "samsung", "google", "nook"}}};
    EXPECT_EQ(requests.requests().back(), expected);
    EXPECT_EQ(game.scene(), "apps-screen");
    EXPECT_EQ(screen->bannerGroup().numChildren(), 10u);
  }
  EXPECT_EQ(requests.requests().size(), 3u);
}

TEST_F(MoreGames, APressLiftedOutsideABannerOrCloseDoesNothing) {
  const int clicks = game.clicks();
  // The centres of banner 3 and of Close. Moved up by 400, the first ends at -163, off the list,
  // and the second at 589, on banner 7 (576 to 666), which must not take a release that began
  // elsewhere.
  for (engine::Point from : {engine::Point{300, 237}, engine::Point{300, 989}}) {
    game.h.down(1, from.x, from.y);
    game.h.step();
    game.h.move(1, from.x, from.y - 400);
    game.h.up(1, from.x, from.y - 400);
    game.h.step(2);
  }
  EXPECT_TRUE(game.engine().services().storePopups.requests().empty());
  EXPECT_EQ(game.clicks(), clicks);
  EXPECT_EQ(game.scene(), "apps-screen");
  EXPECT_FALSE(game.engine().scenes().inTransition());
}

TEST_F(MoreGames, CloseTakesTheBannersAwayAtOnceAndFadesToTheTitleWithoutACover) {
  const int clicks = game.clicks();
  game.tap("closeButton");
  EXPECT_EQ(game.clicks(), clicks + 1);
  EXPECT_EQ(screen->bannerGroup().numChildren(), 0u);
  for (const char* stays : {"sky", "topBleed", "veil", "closeButton"}) {
    bool found = false;
    for (std::size_t i = 0; i < screen->view().numChildren(); ++i)
      found = found || screen->view().child(i)->name == stays;
    EXPECT_TRUE(found) << stays;
  }
  // Unlike the other menu screens, this one fades with its remaining pictures in view.
  EXPECT_EQ(screen->frame().blackCover(), nullptr);
  EXPECT_TRUE(game.engine().scenes().inTransition());
  game.finishFade();
  EXPECT_EQ(game.scene(), "main-screen");
}

}  // namespace
}  // namespace tiltwick::screens::test
