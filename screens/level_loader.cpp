#include "screens/level_loader.h"

#include "screens/bleed_rect.h"

namespace tiltwick::screens {

using namespace engine;

namespace {
constexpr const char* kFont = "DroidSans-Bold";
// The text's box: the content width, its top 50 points above the content centre.
constexpr TextBox kLoadingTextBox{0, 462, 600, 200};
}  // namespace

LevelLoader::LevelLoader(Engine& engine, libs::SharedState& shared, const level_slots::Level& level)
    : Scene(engine.schedulers()), engine_(engine), shared_(shared), targetScene_(level.slot.sceneName()) {
  createBlackRect();
  const LoaderPacing pacing = paceLoaderEntry(shared_.adCount);
  shared_.adCount = pacing.adCount;
  turn_ = pacing.turn;
  if (turn_ == LoaderTurn::ad)
    runAdTurn();
  else
    runPlainTurn();
  // Decoded now, on other threads, the table's pictures are ready for its first frame.
  engine_.preloadPicturesOf(targetScene_);
}

void LevelLoader::createBlackRect() {
  view().setPosition(0, 0);
  blackRect_ = addBleedRect(view(), "blackRect", {0, 0, 0, 255});
}

void LevelLoader::runPlainTurn() {
  showLoadingText("LOADING", 80);
  scope().frameTimer(kPlainWaitSeconds, [this] { proceedToLevel(); });
}

void LevelLoader::runAdTurn() {
  showLoadingText("LOADING AD", 60);
  // In this order: on frame 30 the request comes before the first check.
  scope().frameTimer(kAdFallbackSeconds, [this] { proceedToLevel(); });
  scope().frameTimer(kAdRequestSeconds, [this] {
    if (shared_.showAd) shared_.showAd();
  });
  scope().frameTimer(kAdPollSeconds, [this] { pollAdClosed(); }, 0);
}

void LevelLoader::showLoadingText(const char* text, float size) {
  // On the stage itself, above the screen caps and outside the view the crossfade fades.
  auto* label = engine_.gameLayer().add<TextLabel>(text, kLoadingTextBox, kFont, size, Color{255, 255, 255, 255},
                                                   TextAlign::center);
  label->name = "loadingText";
  label->toFront();
  loadingText_ = label;
}

void LevelLoader::removeLoadingText() {
  if (TextLabel* text = loadingText_.get()) text->removeSelf();
  loadingText_ = {};
}

void LevelLoader::pollAdClosed() {
  if (shared_.adCount == 0) proceedToLevel();
}

void LevelLoader::proceedToLevel() {
  if (proceeded_) return;
  proceeded_ = true;
  scope().cancelFrameTimers();
  removeLoadingText();
  engine_.scenes().gotoScene(targetScene_, Effect::crossfade);
}

void LevelLoader::clean() {
  scope().cancelFrameTimers();
  removeLoadingText();
  if (Rect* black = blackRect_.get()) black->removeSelf();
  blackRect_ = {};
}

void registerLevelLoaders(Engine& engine, libs::SharedState& shared) {
  for (const level_slots::Level& level : level_slots::kLevels)
    engine.scenes().registerScene(level.slot.loaderName(), [&engine, &shared, &level] {
      return std::make_unique<LevelLoader>(engine, shared, level);
    });
}

}  // namespace tiltwick::screens
