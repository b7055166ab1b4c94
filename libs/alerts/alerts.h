#pragma once
// Popups over whatever is on screen: a timed toast (alertPopup), the toast with a picture
// (alertPopupImg) and an exit confirmation with OK and CANCEL (alertExitPortal). At most one is
// up: every show first clears the popup before it, at once and without a fade.
//
// A toast's panel claims every touch and clears on the touch's end. The exit panel takes no
// touches; OK and CANCEL act on touch-down and take the focus of that touch, so a popup that goes
// while a finger is held never hands the rest of that touch to what lies beneath. Handlers may
// show or clear popups: OK's function runs last, after the button has taken its touch.
#include <string>
#include <vector>

#include "engine/display/stage.h"
#include "engine/display/watch.h"
#include "engine/render/asset_library.h"
#include "engine/timing/scope.h"
#include "libs/alerts/alert_options.h"
#include "libs/alerts/alert_popup.h"

namespace tiltwick::libs {

class Alerts {
 public:
  // The texts use `fontName2`; when it is empty they use the game's font. Everything given must
  // outlive the module.
  Alerts(engine::Stage& stage, const engine::Schedulers& schedulers, engine::AssetLibrary& assets,
         std::string fontName2 = {});
  ~Alerts();
  Alerts(const Alerts&) = delete;
  Alerts& operator=(const Alerts&) = delete;

  // Each returns the new popup, which may remove itself later (the watch then reads empty).
  engine::Watch<AlertPopup> alertPopup(const AlertOptions& options = {});
  engine::Watch<AlertPopup> alertPopupImg(const AlertOptions& options = {});
  engine::Watch<AlertPopup> alertExitPortal(const AlertOptions& options = {});
  // Removes every popup still up, at once; one that removed itself is passed over.
  void cancelAllPopups();

  // The font the texts use.
  const std::string& font() const { return font_; }
  // The popups made since the last clear, also those that have removed themselves since.
  std::size_t popupListSize() const { return popupList_.size(); }

  static constexpr const char* gameFont = "DroidSans-Bold";
  static constexpr const char* buttonPicture = "images/button-3.png";
  static constexpr float exitFadeMs = 500;

 private:
  // Clears, then makes the popup's group in its parent and the panel in it.
  AlertPopup& startPopup(const AlertOptions& options, const AlertColour& defaultPanel);
  // The message, `rise` points above the panel's centre.
  void addMessage(AlertPopup& popup, const AlertOptions& options, float rise);
  void addPicture(AlertPopup& popup, const AlertOptions& options);
  void addExitButtons(AlertPopup& popup, const AlertOptions& options);
  // Fades in after the delay, waits, fades out and removes the popup.
  void runToastTimeline(AlertPopup& popup, const AlertOptions& options);
  bool onToastPanelTouch(engine::TouchEvent& event);
  bool onConfirmTouch(AlertPopup& popup, const std::function<void()>& call, engine::TouchEvent& event);
  bool onCancelTouch(AlertPopup& popup, engine::TouchEvent& event);

  engine::Stage& stage_;
  engine::AssetLibrary& assets_;
  std::string font_;
  engine::Scope scope_;
  std::vector<engine::Watch<AlertPopup>> popupList_;
};

}  // namespace tiltwick::libs
