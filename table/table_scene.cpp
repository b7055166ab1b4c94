#include "table/table_scene.h"

#include <algorithm>
#include <initializer_list>

#include "libs/application_exit.h"
#include "table/table_tuning.h"

namespace tiltwick::table {

using namespace engine;
using physics::ContactPhase;

namespace {
constexpr double kCollectionPeriodSeconds = 1.0;

// Contacts are told apart by the body met, never by its name; a part whose body is gone meets nothing.
bool isBody(const physics::Body* met, const physics::Body* part) { return part && met == part; }
}  // namespace

TableScene::TableScene(Engine& engine, libs::SharedState& shared, TableVariant variant)
    : Scene(engine.schedulers()),
      engine_(engine),
      shared_(shared),
      variant_(std::move(variant)),
      slot_(variant_.slot),
      files_(engine.documents(), slot_, engine.log()) {
  createGroups();
  startCollectionTimer();
  startPhysics();
  shapes_ = shapedefs::physicsData(1);
  state_ = freshState();
  loadSounds();
  seedRandom();
  buildHud();
  createEmitters();
  buildPlayfield();
  buildStars();
  buildDecoration(bodies_, view(), engine_.physics(), *shapes_, variant_.decoration);
  buildEditor();
  buildBall(bodies_, view(), engine_.physics(), *shapes_);
  plunger_->resetSensor().toFront();
  effects_->followBall(*bodies_.ball);
  // The overlay makes its panel, banners and buttons in one go; the curtain and the flipper
  // buttons made after it go into levelGroup, so the overlay's own order is the same.
  buildOverlay();
  buildFadeCurtain(bodies_, view());
  buildFlipperButtons();
  menuButton_ = &overlay_->addMenuButton(view());
  buildDrainSensors(bodies_, view(), engine_.physics());
  buildGameFlow();
  installHandlers();
  setFinalStacking();
  game_->readBestResult();
  libs::quitOnApplicationExit(scope(), engine_.device());
  loadLayout();
}

void TableScene::createGroups() {
  view().setPosition(0, 0);
  const auto addGroup = [this](const char* name, bool shown) {
    Group* group = view().add<Group>();
    group->name = name;
    group->setVisible(shown);
    return group;
  };
  hudGroup_ = addGroup("hudGroup", true);
  starGroup_ = addGroup("starGroup", true);
  editGridGroup_ = addGroup("editGridGroup", false);
  paletteGroup_ = addGroup("paletteGroup", false);
  menuOverlay_ = addGroup("menuOverlay", false);
}

void TableScene::startCollectionTimer() {
  // Memory is given back as objects go, so the periodic collection only counts its turns; the
  // timer stays because a leave and the level loader cancel it with the rest of the registry.
  scope().frameTimer(kCollectionPeriodSeconds, [this] { ++collections_; }, 0);
}

void TableScene::startPhysics() {
  engine_.physics().start();
  engine_.physics().setGravity(0, tuning::kGravityY);
}

TableState TableScene::freshState() const {
  TableState state;
  state.levelNumber = slot_.levelNumber;
  state.blockLayout = BlockLayout(variant_.grid());
  return state;
}

void TableScene::loadSounds() { sounds_.load(engine_.audio(), variant_.hitSounds); }

void TableScene::seedRandom() { random_.seed(engine_.random().next()); }

void TableScene::buildHud() {
  const GameState fresh;
  hud_ = std::make_unique<TableHud>(*hudGroup_, slot_, fresh.displayedBall, fresh.ballsPerGame);
}

void TableScene::createEmitters() {
  // A table's leave empties the facility. One replaced without it (a tool entering a table over
  // the start-up's) still holds its emitters under our names, which would leave this table
  // without effects: they go first.
  ParticleEffects& particles = engine_.particles();
  const bool leftOver = std::any_of(kSparkEmitterNames.begin(), kSparkEmitterNames.end(),
                                    [&particles](std::string_view name) { return particles.emitterObject(name); });
  if (leftOver || particles.emitterObject(kTrailEmitterName)) particles.releaseAll();
  effects_ = std::make_unique<TableEffects>(particles, *starGroup_);
}

void TableScene::buildPlayfield() {
  PhysicsWorld& world = engine_.physics();
  buildTableBackdrop(bodies_, view(), world, *shapes_);
  plunger_ = std::make_unique<Plunger>(view(), world, scope(), *shapes_,
                                       Plunger::Hooks{[this] { onPullTouched(); },
                                                      [this] { engine_.audio().play(sounds_.launch); }});
  leftFlipper_ = std::make_unique<Flipper>(view(), world, engine_.tweens(), *shapes_, kLeftFlipperSide);
  rightFlipper_ = std::make_unique<Flipper>(view(), world, engine_.tweens(), *shapes_, kRightFlipperSide);
  leftStopSensor_ = &makeFlipperStopSensor(view(), world, kLeftFlipperSide);
  rightStopSensor_ = &makeFlipperStopSensor(view(), world, kRightFlipperSide);
  laneGate_ = std::make_unique<LaneGate>(view(), world);
}

void TableScene::buildStars() {
  stars_ = std::make_unique<StarRow>(*starGroup_,
                                     StarRow::Hooks{[this](int result) { effects_->startStarDust(result); }});
  effects_->followStars({stars_->star(1), stars_->star(2), stars_->star(3), stars_->star(4)});
}

void TableScene::buildEditor() {
  placedBlocks_ = std::make_unique<PlacedBlocks>(engine_, view(), variant_.grid(),
                                                 [this](int low, int high) { return randomBetween(low, high); });
  BlockEditor::Hooks hooks;
  hooks.onLayoutChanged = [this](const BlockLayout& layout) { onLayoutChanged(layout); };
  hooks.onClosed = [this] { game_->onEditorClosed(); };
  if (!variant_.blocksAboveMenuOverlay) hooks.afterGridTouch = [this] { overlay_->raise(); };
  editor_ = std::make_unique<BlockEditor>(engine_, *editGridGroup_, *paletteGroup_, state_, *placedBlocks_,
                                          sounds_.buttonPress, std::move(hooks), variant_.editor);
}

void TableScene::buildOverlay() {
  MenuOverlay::Hooks hooks;
  hooks.menuToggleAllowed = [this] { return gameInProgress() || isEditorOpen(); };
  hooks.onLeave = [this](const std::string& target) { removeObjects2(target); };
  hooks.onEditLevel = [this] {
    if (!leaving_) game_->editLevel();
  };
  overlay_ = std::make_unique<MenuOverlay>(engine_, *menuOverlay_, slot_, sounds_.buttonPress,
                                           std::move(hooks));
}

void TableScene::buildFlipperButtons() {
  paddleLeftButton_ = &makeFlipperButton(view(), kLeftFlipperSide);
  paddleRightButton_ = &makeFlipperButton(view(), kRightFlipperSide);
  paddleLeftButton_->onEvent = [this](const ButtonEvent& e) { onFlipperButton(*leftFlipper_, e); };
  paddleRightButton_->onEvent = [this](const ButtonEvent& e) { onFlipperButton(*rightFlipper_, e); };
}

void TableScene::buildGameFlow() {
  GameFlow::Parts parts{engine_, scope(), shared_, variant_, files_, state_, sounds_, bodies_, *laneGate_,
                        *hud_, *stars_, *overlay_, *effects_, *placedBlocks_};
  game_ = std::make_unique<GameFlow>(parts, GameFlow::Hooks{[this] { editor_->open(); }, [this] { loadLayout(); }});
}

void TableScene::installHandlers() {
  plunger_->installTouch();
  plunger_->installResetSensor(variant_.plungerReset);
  auto listen = [&world = engine_.physics()](DisplayObject* object, physics::CollisionListener listener) {
    if (auto* body = world.bodyOf(*object)) body->setCollisionListener(std::move(listener));
  };
  listen(bodies_.drainSensor, [this](const physics::Contact& c) { game_->onDrainSensor(c); });
  listen(bodies_.trailStopAboveDrain, [this](const physics::Contact& c) { effects_->stopBallTrail(c); });
  listen(bodies_.trailStopInLeftLane, [this](const physics::Contact& c) { effects_->stopBallTrail(c); });
  listen(leftStopSensor_, [this](const physics::Contact& c) { onFlipperStopSensor(c); });
  listen(rightStopSensor_, [this](const physics::Contact& c) { onFlipperStopSensor(c); });
  listen(bodies_.ball, [this](const physics::Contact& c) { onBallCollision(c); });
  scope().everyFrame([this](const FrameEvent& e) { mainLoop(e); });
}

void TableScene::setFinalStacking() {
  for (DisplayObject* object : std::initializer_list<DisplayObject*>{
           bodies_.frontArt, bodies_.drainSensor, bodies_.trailStopAboveDrain, bodies_.trailStopInLeftLane,
           paddleLeftButton_, paddleRightButton_, hudGroup_, starGroup_})
    object->toFront();
  bodies_.background->toBack();
  if (menuButton_) menuButton_->toFront();
  paletteGroup_->toFront();
  menuOverlay_->toFront();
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
    editor_->open();
    laneGate_->close();
  }
  if (!variant_.blocksAboveMenuOverlay) overlay_->raise();
}

void TableScene::mainLoop(const FrameEvent& event) {
  (void)event;
  if (variant_.freeFlippersEveryFrame) {
    // A freeze by the ball lasts one frame; one at the stop sensor only while the button is held.
    leftFlipper_->unfreezeUnlessHeld();
    rightFlipper_->unfreezeUnlessHeld();
  }
  // Before anything reads the flippers: a returning one gets the velocities of its next step.
  leftFlipper_->driveReturn();
  rightFlipper_->driveReturn();
  // The trail, then the stars over the new-best banner; the particle facility's one update a
  // frame is run by the engine's frame right after the per-frame listeners.
  effects_->updateFrame(ballSpeed(), overlay_->isBannerShown(OverlayBanner::newBest));
}

float TableScene::ballSpeed() const {
  const physics::Body* ball = engine_.physics().bodyOf(*bodies_.ball);
  return ball ? speedOf(ball->linearVelocity()) : 0.0f;
}

void TableScene::onBallCollision(const physics::Contact& contact) {
  const physics::Body* other = contact.other;
  const bool left = isBody(other, leftFlipper_->body());
  const bool right = isBody(other, rightFlipper_->body());
  if (contact.phase == ContactPhase::began) {
    if (isBody(other, plunger_->body()) && !editGridGroup_->isVisible()) laneGate_->open();
    if (left && !leftFlipper_->isHeld())
      leftFlipper_->onBallBegan();
    else if (right && !rightFlipper_->isHeld())
      rightFlipper_->onBallBegan();
    game_->onBallBegan(contact);
  } else {
    if (isBody(other, laneGate_->body())) laneGate_->close();
    if (left && !leftFlipper_->isHeld())
      leftFlipper_->onBallEnded();
    else if (right && !rightFlipper_->isHeld())
      rightFlipper_->onBallEnded();
  }
}

void TableScene::onFlipperButton(Flipper& flipper, const ButtonEvent& event) {
  if (leaving_) return;
  if (event.phase == ButtonPhase::press) {
    flipper.press();
    if (gameInProgress() && overlay_->isShown()) overlay_->hide();
  } else {
    flipper.release();
  }
}

void TableScene::onFlipperStopSensor(const physics::Contact& contact) {
  if (contact.phase != ContactPhase::began) return;
  // Either sensor freezes either flipper.
  if (isBody(contact.other, leftFlipper_->body()) && leftFlipper_->isHeld())
    leftFlipper_->onStopSensor();
  else if (isBody(contact.other, rightFlipper_->body()) && rightFlipper_->isHeld())
    rightFlipper_->onStopSensor();
}

void TableScene::onPullTouched() {
  if (!gameInProgress()) return;
  overlay_->hide();
  if (!isEditorOpen()) return;
  editor_->close();
  game_->onEditorClosed();
}

void TableScene::onLayoutChanged(const BlockLayout& layout) {
  state_.blocksPlaced = blockCount(layout);
  game_->onLayoutChanged(formatLayout(layout));
}

int TableScene::randomBetween(int low, int high) {
  return table::randomBetween(low, high, std::uniform_real_distribution<double>(0.0, 1.0)(random_));
}

void TableScene::removeObjects2(const std::string& sceneName) {
  if (leaving_) return;
  leaving_ = true;
  disableInput();
  engine_.physics().stop();
  if (!variant_.pendingRunUntilClean) {
    // Every FrameTimer of the process, not only ours: nothing scheduled for this visit runs on.
    engine_.frameTimers().cancelAll();
    cancelFlipperReturns();
  }
  // Rating offers of the whole visit: none may reach a table that is gone.
  scope().cancelTimers();
  scope().cancelFrameListeners();
  removeContactHandlers();
  coverTable();
  removeTableArt();
  releaseEffects();
  engine_.scenes().gotoScene(sceneName, Effect::crossfade);
}

void TableScene::disableInput() {
  // Held buttons let go of their touches without a report; new touches find them dead.
  paddleLeftButton_->setEnabled(false);
  paddleRightButton_->setEnabled(false);
  overlay_->setInputEnabled(false);
  editor_->disableInput();
}

void TableScene::cancelFlipperReturns() {
  leftFlipper_->cancelTransitions();
  rightFlipper_->cancelTransitions();
}

void TableScene::removeContactHandlers() {
  // The stopped world has let go of every body; whatever is left loses its handler.
  removeContactHandler(bodies_.ball);
  removeContactHandler(rightStopSensor_);
  removeContactHandler(leftStopSensor_);
  removeContactHandler(bodies_.drainSensor);
  plunger_->removeResetSensor();
  plunger_->removeTouch();
  removeContactHandler(bodies_.trailStopAboveDrain);
  removeContactHandler(bodies_.trailStopInLeftLane);
}

void TableScene::removeContactHandler(DisplayObject* object) {
  if (auto* body = engine_.physics().bodyOf(*object)) body->setCollisionListener({});
}

void TableScene::coverTable() {
  bodies_.fadeCurtain->setVisible(true);
  bodies_.fadeCurtain->toFront();
}

void TableScene::removeTableArt() {
  bodies_.background->removeSelf();
  bodies_.background = nullptr;
  bodies_.frontArt->removeSelf();
  bodies_.frontArt = nullptr;
}

void TableScene::releaseEffects() {
  effects_->release();  // stops every emitter, then lets go of what this table made
  engine_.particles().releaseAll();  // and of anything else the facility still holds
}

void TableScene::clean() {
  scope().cancelSystemListeners();
  engine_.audio().stopAll();
  sounds_.dispose(engine_.audio());
  // The collection timer. A table whose leave let its timers and flipper returns run on stops them
  // here, and only them: a loader entered meanwhile keeps its own.
  scope().cancelFrameTimers();
  cancelFlipperReturns();
  for (Group* group : {starGroup_, menuOverlay_, hudGroup_}) {
    while (group->numChildren() > 0) group->child(group->numChildren() - 1)->removeSelf();
    group->removeSelf();
  }
  starGroup_ = menuOverlay_ = hudGroup_ = nullptr;
  state_ = freshState();
  game_->state() = {};
  shapes_.reset();
}

}  // namespace tiltwick::table
