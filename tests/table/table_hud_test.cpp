// The HUD labels and the stars, built by a small scene as the table builds them, with the star
// rule over every result, damaged ones among them, and its dust test.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "table/table_hud.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

using namespace engine;

// hudGroup and starGroup, with four stand-ins for the fairy-dust emitters put into starGroup
// before the stars, as the table does.
class HudScene : public Scene {
 public:
  HudScene(int levelNumber, std::vector<int>& dust) {
    hudGroup = view().add<Group>();
    starGroup = view().add<Group>();
    for (int k = 1; k <= 4; ++k) starGroup->add<Rect>(10.0f, 10.0f)->name = std::string("E").append(std::to_string(k));
    hud.emplace(*hudGroup, LevelSlot{levelNumber}, 1, 4);
    stars.emplace(*starGroup, StarRow::Hooks{[&dust](int result) { dust.push_back(result); }});
  }
  Group* hudGroup = nullptr;
  Group* starGroup = nullptr;
  std::optional<TableHud> hud;
  std::optional<StarRow> stars;
};

class TableHudAndStars : public ::testing::Test {
 protected:
  void enter(int levelNumber) {
    h.engine().scenes().registerScene("hud", [this, levelNumber] { return std::make_unique<HudScene>(levelNumber, dust); });
    h.enter("hud");
  }
  HudScene& scene() { return dynamic_cast<HudScene&>(*h.engine().scenes().current()); }
  std::array<float, 4> starAlphas() {
    std::array<float, 4> alphas{};
    for (int k = 1; k <= 4; ++k) alphas[static_cast<std::size_t>(k - 1)] = scene().stars->star(k)->alpha();
    return alphas;
  }

  std::vector<int> dust;
  testing::Harness h;
};

TEST_F(TableHudAndStars, TheThreeLabelsStandInTheirBoxesWithTheirTextsSizesAndAlignments) {
  enter(37);
  struct Case {
    const char* name;
    const char* text;
    TextBox box;
    float size;
    TextAlign align;
  } cases[] = {
      {"ballsTitleLabel", "BALLS", {20, 5, 100, 30}, 32, TextAlign::center},
      {"ballCountLabel", "1 of 4", {20, 40, 100, 30}, 32, TextAlign::center},
      {"levelLabel", "LEVEL 37", {480, 10, 100, 30}, 24, TextAlign::right},
  };
  ASSERT_EQ(scene().hudGroup->numChildren(), 3u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    auto* label = dynamic_cast<TextLabel*>(scene().hudGroup->child(i));
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->name, c.name);
    EXPECT_EQ(label->text(), c.text);
    const TextBox box = label->box();
    EXPECT_FLOAT_EQ(box.left, c.box.left) << c.name;
    EXPECT_FLOAT_EQ(box.top, c.box.top) << c.name;
    EXPECT_FLOAT_EQ(box.width, c.box.width) << c.name;
    EXPECT_FLOAT_EQ(box.height, c.box.height) << c.name;
    EXPECT_FLOAT_EQ(label->style().size, c.size) << c.name;
    EXPECT_EQ(label->style().align, c.align) << c.name;
    EXPECT_EQ(label->style().font, "DroidSans-Bold");
    const Color color = label->style().color;
    EXPECT_TRUE(color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255) << c.name;
    EXPECT_TRUE(label->isVisible());
  }
  EXPECT_TRUE(h.missingAssets().empty());
}

TEST_F(TableHudAndStars, TheBallCountIsReplacedInItsOwnFormAndBoxAndTheOtherLabelsStay) {
  enter(1);
  TableHud& hud = *scene().hud;
  hud.setBallCount(2, 4);
  EXPECT_EQ(hud.ballCountLabel()->text(), "2 of 4");
  hud.setBallCount(4, 4);
  EXPECT_EQ(hud.ballCountLabel()->text(), "4 of 4");
  EXPECT_FLOAT_EQ(hud.ballCountLabel()->box().left, 20);
  EXPECT_EQ(hud.ballCountLabel()->style().align, TextAlign::center);
  EXPECT_EQ(hud.ballsTitleLabel()->text(), "BALLS");
  EXPECT_EQ(hud.levelLabel()->text(), "LEVEL 1");
}

TEST_F(TableHudAndStars, TheFourStarsAreMadeDimInARowAboveTheEmitters) {
  enter(1);
  Group& group = *scene().starGroup;
  ASSERT_EQ(group.numChildren(), 8u);
  const float xs[] = {210, 270, 330, 390};
  for (int k = 1; k <= 4; ++k) {
    Image* star = scene().stars->star(k);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(group.indexOf(star), static_cast<std::size_t>(3 + k)) << "star " << k;
    EXPECT_EQ(star->file(), "star-1.png");
    EXPECT_FLOAT_EQ(star->contentSize().width, 55);
    EXPECT_FLOAT_EQ(star->contentSize().height, 55);
    EXPECT_FLOAT_EQ(star->x(), xs[k - 1]);
    EXPECT_FLOAT_EQ(star->y(), 35);
    EXPECT_FLOAT_EQ(star->alpha(), 0.25f);
  }
  EXPECT_EQ(scene().stars->star(0), nullptr);
  EXPECT_EQ(scene().stars->star(5), nullptr);
}

TEST_F(TableHudAndStars, EachResultLightsFiveMinusItsStarsFromTheLeft) {
  enter(1);
  constexpr float L = 1, D = 0.25f;  // lit, dim
  struct Case {
    int result;
    std::array<float, 4> alphas;
  } cases[] = {
      {1, {L, L, L, L}}, {2, {L, L, L, D}}, {3, {L, L, D, D}}, {4, {L, D, D, D}}, {5, {D, D, D, D}},
      {4, {L, D, D, D}}, {1, {L, L, L, L}},  // lit stars dim again for a worse result
  };
  for (const Case& c : cases) {
    scene().stars->showStars(c.result, 0, 5);
    EXPECT_EQ(starAlphas(), c.alphas) << "result " << c.result;
  }
}

TEST_F(TableHudAndStars, AResultOutsideOneToFiveLeavesEveryStarAsItWas) {
  enter(1);
  for (int lit : {2, 5}) {
    scene().stars->showStars(lit, 0, 5);
    const auto before = starAlphas();
    for (int damaged : {0, 6, -1, 99}) {
      scene().stars->showStars(damaged, 0, 5);
      EXPECT_EQ(starAlphas(), before) << "after " << lit << ", given " << damaged;
    }
  }
}

TEST_F(TableHudAndStars, TheDustStartsOnlyWhenTheGamesResultBeatsTheLoadedBest) {
  enter(1);
  struct Case {
    int result, gameResult, loadedHighScore;
    std::vector<int> dust;
  } cases[] = {
      {5, 0, 5, {0}},  // entry with no best: the dust is asked for 0, which lights nothing
      {2, 0, 2, {0}},  // entry with a stored best of 2
      {1, 1, 5, {1}},  // a new best of one ball
      {3, 3, 4, {3}},  // a new best of three balls
      {3, 3, 3, {}},   // equal to the best: no new best, no dust
      {4, 2, 3, {2}},  // the test reads the game's result, not the result shown
      {0, 2, 4, {2}},  // a damaged result changes no star but the dust test still runs
  };
  for (const Case& c : cases) {
    dust.clear();
    scene().stars->showStars(c.result, c.gameResult, c.loadedHighScore);
    EXPECT_EQ(dust, c.dust) << c.result << " " << c.gameResult << " " << c.loadedHighScore;
  }
}

TEST_F(TableHudAndStars, DimAllAndRaisingKeepTheStarsInOrderOnTop) {
  enter(1);
  StarRow& stars = *scene().stars;
  stars.showStars(1, 0, 5);
  stars.dimAll();
  EXPECT_EQ(starAlphas(), (std::array<float, 4>{0.25f, 0.25f, 0.25f, 0.25f}));
  scene().starGroup->add<Rect>(5.0f, 5.0f);  // a particle drawn into the group later
  stars.raiseToFront();
  Group& group = *scene().starGroup;
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(group.indexOf(stars.star(k)), static_cast<std::size_t>(4 + k));
}

TEST_F(TableHudAndStars, NothingIsTouchedOnceTheGroupsAreGone) {
  enter(1);
  HudScene& s = scene();
  s.hudGroup->removeSelf();
  s.starGroup->removeSelf();
  s.hud->setBallCount(3, 4);
  s.stars->showStars(1, 0, 5);
  s.stars->dimAll();
  s.stars->raiseToFront();
  EXPECT_EQ(s.hud->ballCountLabel(), nullptr);
  EXPECT_EQ(s.stars->star(1), nullptr);
}

}  // namespace
}  // namespace tiltwick::table
