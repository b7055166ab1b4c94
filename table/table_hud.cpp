/*
 * Fills two groups with labels and stars and afterwards reaches them only through watches, so a
 * change that comes after an object has gone is skipped. A result picks one row of a fixed alpha
 * table, which is copied onto the stars from left to right. Whether dust starts is decided
 * separately, and the hook does the starting.
 */
#include "table/table_hud.h"

namespace tiltwick::table {

using namespace engine;

namespace {

constexpr const char* kHudFont = "DroidSans-Bold";
constexpr Color kHudTextColor{255, 255, 255, 255};

struct LabelLook {
  const char* name;
  TextBox box;
  float textSize;
  TextAlign align;
};

constexpr LabelLook kBallsTitle{"ballsTitleLabel", {20, 5, 100, 30}, 32, TextAlign::center};
constexpr LabelLook kBallCount{"ballCountLabel", {20, 40, 100, 30}, 32, TextAlign::center};
constexpr LabelLook kLevel{"levelLabel", {480, 10, 100, 30}, 24, TextAlign::right};

TextLabel* addLabel(Group& group, const LabelLook& look, std::string text) {
  auto* label = group.add<TextLabel>(std::move(text), look.box, kHudFont, look.textSize, kHudTextColor, look.align);
  label->name = look.name;
  return label;
}

constexpr const char* kStarPicture = "star-1.png";
constexpr float kStarSize = 55;
constexpr float kStarY = 35;
// Steps of 60 for pictures 55 wide leave a gap of 5 between neighbours.
constexpr std::array<float, StarRow::kStarCount> kStarX{210, 270, 330, 390};

constexpr float kLit = kStarLitAlpha;
constexpr float kDim = kStarDimAlpha;
// Row r − 1 holds the alphas of stars 1 to 4 for a result r: fewer balls, more stars.
constexpr std::array<std::array<float, StarRow::kStarCount>, 5> kStarAlphasByResult{{
    {kLit, kLit, kLit, kLit},
    {kLit, kLit, kLit, kDim},
    {kLit, kLit, kDim, kDim},
    {kLit, kDim, kDim, kDim},
    {kDim, kDim, kDim, kDim},
}};

}  // namespace

std::string ballCountText(int displayedBall, int ballsPerGame) {
  return std::to_string(displayedBall) + " of " + std::to_string(ballsPerGame);
}

TableHud::TableHud(Group& hudGroup, const LevelSlot& slot, int displayedBall, int ballsPerGame) {
  ballsTitle_ = addLabel(hudGroup, kBallsTitle, "BALLS");
  ballCount_ = addLabel(hudGroup, kBallCount, ballCountText(displayedBall, ballsPerGame));
  level_ = addLabel(hudGroup, kLevel, slot.hudText());
}

void TableHud::setBallCount(int displayedBall, int ballsPerGame) {
  if (TextLabel* label = ballCount_.get()) label->setText(ballCountText(displayedBall, ballsPerGame));
}

StarRow::StarRow(Group& starGroup, Hooks hooks) : hooks_(std::move(hooks)) {
  for (int i = 0; i < kStarCount; ++i) {
    auto* star = starGroup.add<Image>(kStarPicture, kStarSize, kStarSize);
    // Names count from 1, as star(k) does, while the array counts from 0.
    star->name = "star" + std::to_string(i + 1);
    star->setPosition(kStarX[static_cast<std::size_t>(i)], kStarY);
    star->setAlpha(kStarDimAlpha);
    stars_[static_cast<std::size_t>(i)] = star;
  }
}

void StarRow::showStars(int result, int gameResult, int loadedHighScore) {
  // The check keeps the row index in range: result 2 takes row 1, three stars lit and the fourth
  // dim, while 0 or 6 touches no star.
  if (result >= 1 && result <= static_cast<int>(kStarAlphasByResult.size())) {
    const auto& alphas = kStarAlphasByResult[static_cast<std::size_t>(result - 1)];
    for (std::size_t i = 0; i < stars_.size(); ++i)
      if (Image* star = stars_[i].get()) star->setAlpha(alphas[i]);
  }
  // Lower is better and the test is strict: 2 against a stored 3 starts the dust, 3 against 3 does
  // not.
  if (gameResult < loadedHighScore && hooks_.startStarDust) {
    // The call runs on a local copy, so the callable stays alive even if the hook destroys this
    // row.
    const auto startStarDust = hooks_.startStarDust;
    startStarDust(gameResult);
  }
}

void StarRow::dimAll() {
  for (const auto& star : stars_)
    if (star) star->setAlpha(kStarDimAlpha);
}

void StarRow::raiseToFront() {
  // Each star goes in front of the one before it, so star 4 ends on top.
  for (const auto& star : stars_)
    if (star) star->toFront();
}

Image* StarRow::star(int k) const {
  if (k < 1 || k > kStarCount) return nullptr;
  return stars_[static_cast<std::size_t>(k - 1)].get();
}

}  // namespace tiltwick::table
