#pragma once
// An overlay between a tap and an action meant for grown-ups: shown with the name of a pending
// action, it runs the action only when the one hidden spot on its picture is touched. The gate is
// built hidden, at once, on the stage above everything there at that moment, and stays there for
// as long as this object lives.
//
// Only its two invisible buttons take touches: a touch elsewhere on the dim layer or the picture
// reaches what lies beneath the gate. The buttons' handlers may show or hide the gate.
#include <string>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/watch.h"
#include "engine/ui/phase_button.h"
#include "libs/leaderboard_service/leaderboard_service.h"

namespace tiltwick::libs {

struct ParentalGateSettings {
  // The centre of the pass spot from the picture's centre, in points; it belongs with the
  // picture, which leads a grown-up to the star drawn there.
  engine::Point passSpot{144, 100};
};

class ParentalGate {
 public:
  static constexpr const char* picture = "libs/parental-gate/Parental-Gate_512x384.png";
  static constexpr const char* buttonPicture = "libs/parental-gate/button-trans-parental-gate.png";

  // `screen` is the visible screen in content points (the content area and any bars), which the
  // dim layer covers. Without a leaderboard a "showLeaderboard" pass only hides the gate.
  ParentalGate(engine::Stage& stage, engine::Size screen, LeaderboardService* leaderboard,
               ParentalGateSettings settings = {});
  ~ParentalGate();
  ParentalGate(const ParentalGate&) = delete;
  ParentalGate& operator=(const ParentalGate&) = delete;

  void showParentalGateFunction(std::string action);
  void hideParentalGateFunction();

  const std::string& pendingAction() const { return pendingAction_; }
  bool isShown() const { return gateGroup_->isVisible(); }
  engine::Group& gateGroup() const { return *gateGroup_; }
  // The module's value: the gate picture.
  engine::Image& gatePicture() const { return *picture_; }
  engine::PhaseButton& passButton() const { return *passButton_; }
  engine::PhaseButton& closeGateButton() const { return *closeGateButton_; }

 private:
  void runPendingAction();
  void onPassButton(const engine::PhaseButtonEvent& event);
  void onCloseGateButton(const engine::PhaseButtonEvent& event);

  LeaderboardService* leaderboard_;
  engine::Watch<engine::Group> gate_;  // the stage owns it; it may be torn down before us
  engine::Group* gateGroup_;
  engine::Image* picture_;
  engine::PhaseButton* passButton_;
  engine::PhaseButton* closeGateButton_;
  std::string pendingAction_ = "none";
};

}  // namespace tiltwick::libs
