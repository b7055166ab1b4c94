/*
 * Builds a hidden group holding a dim layer, a picture and two transparent buttons, then switches
 * that group's visibility. A show call stores an action name, and a completed touch on the pass
 * button looks the name up in a small table, which decides whether the leaderboard service is
 * called after hiding. The other button only toggles visibility and leaves the stored name alone.
 */
#include "libs/parental_gate/parental_gate.h"

#include "engine/display/content_area.h"
#include "libs/common/colour_fractions.h"

namespace tiltwick::libs {

namespace {
constexpr float pictureWidth = 512, pictureHeight = 384;
constexpr float passSize = 100, closeSize = 90;
constexpr float closeRise = 120;  // the close spot stands this far above the picture's centre
constexpr double dimAlpha = 0.75;

// What a pass does with each action the gate knows; any other keeps the gate shown.
enum class PassEffect { hideAndShowBoards, hide };
// Names are compared whole and case-sensitively with the pending action, so an entry must match
// the caller's spelling exactly.
struct KnownAction {
  const char* name;
  PassEffect effect;
};
constexpr KnownAction knownActions[] = {
    {"showLeaderboard", PassEffect::hideAndShowBoards},
    {"showMoreGamesScreen", PassEffect::hide},
    {"showFreeAdsPopup", PassEffect::hide},
};

engine::PhaseButton* addInvisibleButton(engine::Group& group, float size, engine::Point at) {
  auto* button = group.add<engine::PhaseButton>(
      engine::PhaseButtonDef{ParentalGate::buttonPicture, ParentalGate::buttonPicture, size, size});
  button->setPosition(at.x, at.y);
  return button;
}
}  // namespace

ParentalGate::ParentalGate(engine::Stage& stage, engine::Size screen, LeaderboardService* leaderboard,
                           ParentalGateSettings settings)
    : leaderboard_(leaderboard) {
  const engine::Point centre = engine::contentCentre;
  gateGroup_ = stage.root().add<engine::Group>();
  gate_ = engine::Watch<engine::Group>(gateGroup_);
  gateGroup_->setVisible(false);

  auto* dimLayer = gateGroup_->add<engine::Rect>(screen.width, screen.height);
  dimLayer->setPosition(centre.x, centre.y);
  dimLayer->fill = common::shownColour({0, 0, 0, dimAlpha});

  picture_ = gateGroup_->add<engine::Image>(picture, pictureWidth, pictureHeight);
  picture_->setPosition(centre.x, centre.y);

  // With the default spot (144, 100) and size 100, the touch square runs from 94 to 194 right of
  // the picture's centre and 50 to 150 below it. That is inside the 512 by 384 picture and clear
  // of the close square, which reaches only 45 to either side.
  passButton_ = addInvisibleButton(*gateGroup_, passSize,
                                   {centre.x + settings.passSpot.x, centre.y + settings.passSpot.y});
  passButton_->onEvent = [this](const engine::PhaseButtonEvent& event) { onPassButton(event); };
  closeGateButton_ = addInvisibleButton(*gateGroup_, closeSize, {centre.x, centre.y - closeRise});
  closeGateButton_->onEvent = [this](const engine::PhaseButtonEvent& event) { onCloseGateButton(event); };
}

// The buttons' handlers point here.
ParentalGate::~ParentalGate() {
  // The watch is tested rather than gateGroup_, because the raw pointer dangles once the stage has
  // destroyed the group.
  if (gate_) gate_->removeSelf();
}

void ParentalGate::showParentalGateFunction(std::string action) {
  pendingAction_ = std::move(action);
  gateGroup_->setVisible(true);
}

void ParentalGate::hideParentalGateFunction() { gateGroup_->setVisible(false); }

void ParentalGate::onPassButton(const engine::PhaseButtonEvent& event) {
  if (event.phase == engine::PhaseButtonPhase::ended) runPendingAction();
}

void ParentalGate::onCloseGateButton(const engine::PhaseButtonEvent& event) {
  if (event.phase == engine::PhaseButtonPhase::ended) gateGroup_->setVisible(!gateGroup_->isVisible());
}

// The initial "none" matches no entry, so a pass before any show call does nothing. The pending
// name is not cleared after a pass.
void ParentalGate::runPendingAction() {
  for (const KnownAction& known : knownActions) {
    if (pendingAction_ != known.name) continue;
    // Hidden first, so the gate is already gone when the leaderboard service takes over.
    hideParentalGateFunction();
    if (known.effect == PassEffect::hideAndShowBoards && leaderboard_) leaderboard_->onShowBoards();
    return;
  }
}

}  // namespace tiltwick::libs
