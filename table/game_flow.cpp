#include "table/game_flow.h"

#include "table/hit_sounds.h"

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

GameFlow::GameFlow(Parts parts, Hooks hooks) : parts_(parts), hooks_(std::move(hooks)) {}

void GameFlow::readBestResult() {
  state_.loadedHighScore = parseBestResult(parts_.files.readHighScoreFile());
  showStars(state_.loadedHighScore);
}

bool GameFlow::gameInProgress() const {
  return state_.currentBall <= state_.ballsPerGame && state_.blocksCleared < parts_.table.blocksPlaced;
}

void GameFlow::showStars(int result) { parts_.stars.showStars(result, state_.gameResult, state_.loadedHighScore); }

void GameFlow::onBallBegan(const physics::Contact& contact) {
  // The speed the ball met it at: by now the solver has bounced it off.
  if (const auto index = hitSoundIndex(speedOf(contact.selfVelocity), parts_.variant.hitSounds))
    parts_.engine.audio().play(parts_.sounds.hits[*index]);
  if (PlacedBlocks::asPlacedBlock(contact.otherObject.get())) onBlockHit(contact);
}

void GameFlow::onBlockHit(const physics::Contact& contact) {
  PlacedBlock* block = PlacedBlocks::asPlacedBlock(contact.otherObject.get());
  // A block already knocked out in this step (a second fixture's contact) counts once.
  if (!block) return;
  const Color colour{static_cast<std::uint8_t>(block->r), static_cast<std::uint8_t>(block->g),
                     static_cast<std::uint8_t>(block->b), 255};
  parts_.effects.burstAt(block->x(), block->y(), colour);
  parts_.blocks.knockOut(block);
  ++state_.blocksCleared;
  state_.gameResult = state_.currentBall;
  parts_.engine.audio().play(parts_.sounds.blockOut);
  if (state_.blocksCleared != parts_.table.blocksPlaced) return;

  parts_.files.markLevelComplete();
  if (state_.gameResult < state_.loadedHighScore) {
    // Written at once, so a leave before the banner keeps it; loadedHighScore stays the best to beat.
    parts_.files.writeHighScoreFile(state_.gameResult);
    pendingBanner_ = parts_.scope.frameTimer(kEndOfBallDelaySeconds, [this] { showNewBest(); });
  } else {
    pendingBanner_ = parts_.scope.frameTimer(kEndOfBallDelaySeconds, [this] { showLevelComplete(); });
  }
}

void GameFlow::onDrainSensor(const physics::Contact& contact) {
  if (contact.phase != ContactPhase::began || state_.ballLost) return;
  state_.ballLost = true;
  if (physics::Body* ball = parts_.engine.physics().bodyOf(*parts_.bodies.ball)) {
    ball->setLinearDamping(kDrainDamping);
    ball->setAngularDamping(kDrainDamping);
  }
  pendingPutBack_ = parts_.scope.frameTimer(kEndOfBallDelaySeconds, [this] { respawnBall(); });
  advanceBall();
}

void GameFlow::advanceBall() {
  if (state_.blocksCleared >= parts_.table.blocksPlaced) return;
  ++state_.currentBall;
  ++state_.displayedBall;
  if (state_.currentBall == state_.ballsPerGame + 1) {
    // The counter keeps reading 4 of 4; the banner is chosen by the best as the game knew it.
    if (state_.loadedHighScore < kNoBestResult)
      pendingBanner_ = parts_.scope.frameTimer(kEndOfBallDelaySeconds, [this] { showLevelComplete(); });
    else
      pendingBanner_ = parts_.scope.frameTimer(kEndOfBallDelaySeconds, [this] { showLevelFailed(); });
    return;
  }
  parts_.hud.setBallCount(state_.displayedBall, state_.ballsPerGame);
}

void GameFlow::respawnBall() {
  // After the last ball or the last block the ball stays where it came to rest.
  if (!gameInProgress()) return;
  state_.ballLost = false;
  parts_.gate.open();
  putBallOnPlunger();
}

void GameFlow::putBallOnPlunger() {
  if (physics::Body* ball = parts_.engine.physics().bodyOf(*parts_.bodies.ball)) {
    ball->setLinearVelocity(0, 0);
    ball->setAngularVelocity(0);
    ball->setLinearDamping(0);
    ball->setAngularDamping(0);
  }
  parts_.bodies.ball->setPosition(kBallStartX, kBallStartY);
}

void GameFlow::showNewBest() {
  showStars(state_.gameResult);
  parts_.overlay.showBanner(OverlayBanner::newBest);
  parts_.engine.audio().play(parts_.sounds.newBest);
  if (parts_.variant.offersRating) offerRatingLater();
}

void GameFlow::showLevelComplete() {
  parts_.overlay.showBanner(OverlayBanner::complete);
  parts_.engine.audio().play(parts_.sounds.gameOver);
}

void GameFlow::showLevelFailed() {
  parts_.overlay.showBanner(OverlayBanner::failed);
  parts_.engine.audio().play(parts_.sounds.gameOver);
}

void GameFlow::offerRatingLater() {
  parts_.scope.after(kRatingOfferDelayMs, [&shared = parts_.shared] {
    // Read when it fires: the start-up may run without a rating service.
    if (libs::RatingService* rating = shared.rateAppLib.get()) rating->offerRating();
  });
}

void GameFlow::editLevel() {
  // The game left ends here: its put-back would pull a relaunched ball back to the plunger, and
  // its banner (and a new best's rating offer) would come over the editor. Its best is saved.
  pendingPutBack_.cancel();
  pendingBanner_.cancel();
  hooks_.openEditor();
  parts_.overlay.hide();
  parts_.overlay.raise();
  state_.ballLost = false;
  parts_.gate.open();
  putBallOnPlunger();
  // A completion that beat the best becomes the best to beat in the next game; the file already
  // holds it. Anything else leaves the best as it was.
  const bool completed = parts_.table.blocksPlaced > 0 && state_.blocksCleared == parts_.table.blocksPlaced;
  if (parts_.variant.editLevelAdoptsNewBest && completed && state_.gameResult < state_.loadedHighScore)
    state_.loadedHighScore = state_.gameResult;
  restartCounters();
  parts_.hud.setBallCount(state_.displayedBall, state_.ballsPerGame);
  parts_.effects.stopStarDust();
  hooks_.loadLayout();
}

void GameFlow::onLayoutChanged(const std::string& layoutText) {
  // A stored best always belongs to the layout it was made on: it is reset before the layout
  // is saved, so a crash between the two costs a best and never lends one to a new layout.
  // Where the reset fails the old layout stays on disk with its own best.
  if (parts_.files.writeHighScoreFile(kNoBestResult)) parts_.files.saveBlockLayout(layoutText);
  state_.loadedHighScore = kNoBestResult;
  restartCounters();
  parts_.stars.dimAll();
  parts_.hud.setBallCount(state_.displayedBall, state_.ballsPerGame);
}

void GameFlow::onEditorClosed() {
  // An edit touches neither the drain latch nor the ball; a put-back still due brings it itself.
  if (state_.ballLost && !pendingPutBack_.isActive()) respawnBall();
}

void GameFlow::restartCounters() {
  state_.currentBall = 1;
  state_.displayedBall = 1;
  state_.gameResult = 0;
  state_.blocksCleared = 0;
}

}  // namespace tiltwick::table
