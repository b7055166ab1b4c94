#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

TEST(TitleScreen, TheLogoGrowsFromNothingAboutItsCentreWithin900Ms) {
  Game game;
  engine::Image* logo = game.current<TitleScreen>().logo();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->file(), "logo-screen-3.png");
  EXPECT_EQ(logo->x(), 300);
  EXPECT_EQ(logo->y(), 450);
  EXPECT_EQ(logo->alpha(), 0);
  EXPECT_FLOAT_EQ(logo->xScale(), 0.01f);
  EXPECT_FLOAT_EQ(logo->yScale(), 0.01f);
  // Frames of 33.3 ms: nothing moves in the first 200 ms, all is done by 900 ms.
  std::vector<float> alphas;
  for (int frame = 1; frame <= 27; ++frame) {
    game.h.step();
    alphas.push_back(logo->alpha());
    EXPECT_FLOAT_EQ(logo->xScale(), logo->yScale());
    EXPECT_EQ(logo->x(), 300);
  }
  EXPECT_EQ(alphas[4], 0);  // 166 ms
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
  // Half the way through its time an out-quad ease is three quarters of the way there.
  const float halfway = alphas[15];  // 533 ms: t = 0.48 of the zoom
  EXPECT_NEAR(halfway, 0.73f, 0.03f);
  EXPECT_EQ(logo->alpha(), 1);
  EXPECT_EQ(logo->xScale(), 1);
  EXPECT_EQ(logo->yScale(), 1);
}

TEST(TitleScreen, ALeaveBeforeTheLogoHasGrownLeavesItsZoomToEndSilently) {
  Game game;
  game.h.step(2);
  engine::Tweens& tweens = game.engine().tweens();
  const std::size_t zoomOnly = tweens.size();
  ASSERT_EQ(zoomOnly, 1u);
  game.tap("gamesButton");  // 133 ms in: the zoom has not started
  EXPECT_EQ(game.find("logo"), nullptr);
  // The zoom lost its logo in the frame of the leave and went without a step; the crossfade's two
  // remain.
  EXPECT_EQ(tweens.size(), 2u);
  game.h.step(40);
  EXPECT_EQ(tweens.size(), 0u);
  EXPECT_EQ(game.scene(), "levels");
}

struct RatingCase {
  const char* name;
  bool fileThere;
  int leaveAtFrame;  // after entry; -1: stays
  int offersAfter3s;
};

TEST(TitleScreen, OffersTheRatingTwoSecondsAfterEntryWhileTheFileIsThere) {
  const RatingCase cases[] = {
      {"no rating file", false, -1, 0},
      {"file there", true, -1, 1},
      {"left after one second", true, 30, 0},
      // The screen is cleaned when the fade to the next one is over, which here is after 2 s.
      {"left just before two seconds", true, 56, 1},
  };
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game(Options{false, c.fileThere});
    const long entry = game.engine().frameCount();  // 33.3 ms a frame
    while (game.engine().frameCount() < entry + 90) {
      const long frame = game.engine().frameCount() - entry;
      if (frame == c.leaveAtFrame) game.tap("helpScreenButton");
      game.h.step();
      if (frame == 58) {
        EXPECT_EQ(game.rating.offers, 0);
      }
    }
    EXPECT_EQ(game.rating.offers, c.offersAfter3s);
  }
}

TEST(TitleScreen, EachReturnToTheTitleOffersAgain) {
  Game game(Options{false, true});
  game.h.step(62);
  EXPECT_EQ(game.rating.offers, 1);
  game.go("helpScreenButton");
  game.go("mainScreenButton");
  EXPECT_TRUE(game.current<TitleScreen>().ratingOfferPending());
  game.h.step(62);
  EXPECT_EQ(game.rating.offers, 2);
  EXPECT_FALSE(game.current<TitleScreen>().ratingOfferPending());
}

TEST(TitleScreen, ListensForNoSystemEvent) {
  Game game;
  EXPECT_FALSE(game.current<TitleScreen>().frame().listensForSystemEvents());
}

}  // namespace
}  // namespace tiltwick::screens::test
