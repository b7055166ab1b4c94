// The table's game: block hits, the drain and the put-back of the ball, the end-of-game banners
// with the best result, the layout saved by the editor and loaded from the level's file, and the
// EDIT LEVEL action that starts a game afresh.
#include <algorithm>

#include "table/hit_sounds.h"
#include "table/table_scene.h"

namespace tiltwick::table {

using namespace engine;
using physics::ContactPhase;

namespace {
// The put-back and the banners wait 2 s, counted in frames.
constexpr double kEndOfBallDelaySeconds = 2.0;
// A lost ball is slowed down hard where it lies.
constexpr float kDrainDamping = 4;
// Level 1 offers the rating prompt this long after its new-best banner, on the clock.
constexpr double kRatingOfferDelayMs = 1000;
}  // namespace

void TableScene::showStars(int result) { stars_->showStars(result, state_.gameResult, state_.loadedHighScore); }

void TableScene::playContactSound(float speed) {
  if (const auto index = hitSoundIndex(speed, variant_.hitSounds)) engine_.audio().play(sounds_.hits[*index]);
}

void TableScene::onBlockHit(const physics::Contact& contact) {
  PlacedBlock* block = PlacedBlocks::asPlacedBlock(contact.otherObject.get());
  // A block already knocked out in this step (a second fixture's contact) counts once.
  if (!block) return;
  const Color colour{static_cast<std::uint8_t>(block->r), static_cast<std::uint8_t>(block->g),
                     static_cast<std::uint8_t>(block->b), 255};
  effects_->burstAt(block->x(), block->y(), colour);
  placedBlocks_->knockOut(block);
  ++state_.blocksCleared;
  state_.gameResult = state_.currentBall;
  engine_.audio().play(sounds_.blockOut);
  if (state_.blocksCleared != state_.blocksPlaced) return;

  files_.markLevelComplete();
  if (state_.gameResult < state_.loadedHighScore) {
    // Written at once, so a leave before the banner keeps it; loadedHighScore stays the best to beat.
    files_.writeHighScoreFile(state_.gameResult);
    pendingBanner_ = scope().frameTimer(kEndOfBallDelaySeconds, [this] { showNewBest(); });
  } else {
    pendingBanner_ = scope().frameTimer(kEndOfBallDelaySeconds, [this] { showLevelComplete(); });
  }
}

void TableScene::onDrainSensor(const physics::Contact& contact) {
  if (contact.phase != ContactPhase::began || state_.ballLost) return;
  state_.ballLost = true;
  if (physics::Body* ball = engine_.physics().bodyOf(*bodies_.ball)) {
    ball->setLinearDamping(kDrainDamping);
    ball->setAngularDamping(kDrainDamping);
  }
  pendingPutBack_ = scope().frameTimer(kEndOfBallDelaySeconds, [this] { respawnBall(); });
  advanceBall();
}

void TableScene::advanceBall() {
  if (state_.blocksCleared >= state_.blocksPlaced) return;
  ++state_.currentBall;
  ++state_.displayedBall;
  if (state_.currentBall == state_.ballsPerGame + 1) {
    // The counter keeps reading 4 of 4; the banner is chosen by the best as the game knew it.
    if (state_.loadedHighScore < kNoBestResult)
      pendingBanner_ = scope().frameTimer(kEndOfBallDelaySeconds, [this] { showLevelComplete(); });
    else
      pendingBanner_ = scope().frameTimer(kEndOfBallDelaySeconds, [this] { showLevelFailed(); });
    return;
  }
  hud_->setBallCount(state_.displayedBall, state_.ballsPerGame);
}

void TableScene::putBallOnPlunger() {
  if (physics::Body* ball = engine_.physics().bodyOf(*bodies_.ball)) {
    ball->setLinearVelocity(0, 0);
    ball->setAngularVelocity(0);
    ball->setLinearDamping(0);
    ball->setAngularDamping(0);
  }
  bodies_.ball->setPosition(kBallStartX, kBallStartY);
}

void TableScene::respawnBall() {
  // After the last ball or the last block the ball stays where it came to rest.
  if (!gameInProgress()) return;
  state_.ballLost = false;
  laneGate_->open();
  putBallOnPlunger();
}

void TableScene::showNewBest() {
  showStars(state_.gameResult);
  overlay_->showBanner(OverlayBanner::newBest);
  engine_.audio().play(sounds_.newBest);
  if (variant_.offersRating) offerRatingLater();
}

void TableScene::showLevelComplete() {
  overlay_->showBanner(OverlayBanner::complete);
  engine_.audio().play(sounds_.gameOver);
}

void TableScene::showLevelFailed() {
  overlay_->showBanner(OverlayBanner::failed);
  engine_.audio().play(sounds_.gameOver);
}

void TableScene::offerRatingLater() {
  scope().after(kRatingOfferDelayMs, [this] {
    // Read when it fires: the start-up may run without a rating service.
    if (libs::RatingService* rating = shared_.rateAppLib.get()) rating->offerRating();
  });
}

void TableScene::editLevel() {
  // The overlay has played the click.
  if (leaving_) return;
  cancelPendingPutBackAndBanner();
  openEditor();
  overlay_->hide();
  overlay_->raise();
  state_.ballLost = false;
  laneGate_->open();
  putBallOnPlunger();
  // A completion that beat the best becomes the best to beat in the next game; the file already
  // holds it. Anything else leaves the best as it was.
  const bool completed = state_.blocksPlaced > 0 && state_.blocksCleared == state_.blocksPlaced;
  if (variant_.editLevelAdoptsNewBest && completed && state_.gameResult < state_.loadedHighScore)
    state_.loadedHighScore = state_.gameResult;
  state_.currentBall = 1;
  state_.displayedBall = 1;
  state_.gameResult = 0;
  state_.blocksCleared = 0;
  hud_->setBallCount(state_.displayedBall, state_.ballsPerGame);
  effects_->stopStarDust();
  loadLayout();
}

void TableScene::cancelPendingPutBackAndBanner() {
  // The game left ends here: its put-back would pull a relaunched ball back to the plunger, and
  // its banner (and a new best's rating offer) would come over the editor. Its best is saved.
  pendingPutBack_.cancel();
  pendingBanner_.cancel();
}

void TableScene::onEditorClosed() {
  // An edit touches neither the drain latch nor the ball; a put-back still due brings it itself.
  if (state_.ballLost && !pendingPutBack_.isActive()) respawnBall();
}

void TableScene::commitLayout(const BlockLayout& layout) {
  state_.blocksPlaced = blockCount(layout);
  // A stored best always belongs to the layout it was made on: it is reset before the layout
  // is saved, so a crash between the two costs a best and never lends one to a new layout.
  // Where the reset fails the old layout stays on disk with its own best.
  if (files_.writeHighScoreFile(kNoBestResult)) files_.saveBlockLayout(formatLayout(layout));
  state_.loadedHighScore = kNoBestResult;
  state_.currentBall = 1;
  state_.displayedBall = 1;
  state_.gameResult = 0;
  state_.blocksCleared = 0;
  stars_->dimAll();
  hud_->setBallCount(state_.displayedBall, state_.ballsPerGame);
}

void TableScene::loadLayout() {
  state_.blocksPlaced = 0;
  const std::string text = files_.loadBlockLayoutText();
  if (!text.empty()) {
    // Any text reads: a damaged field is an empty cell. Nothing is written back here; the next
    // grid touch writes the file in its proper form.
    state_.blockLayout = parseLayout(text, variant_.grid());
    state_.blocksPlaced = placedBlocks_->rebuild(state_.blockLayout);
  }
  if (state_.blocksPlaced == 0) {
    openEditor();
    laneGate_->close();
  }
  if (!variant_.blocksAboveMenuOverlay) overlay_->raise();
}

}  // namespace tiltwick::table
