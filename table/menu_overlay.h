#pragma once
// The table's menu overlay: a dark panel over the middle of the table with one heading or
// end-of-game banner above seven buttons (replay, edit, levels, more games, home, sound on and
// off), and the menu button in the HUD that shows and hides it. The overlay never pauses the
// table; the scene decides when the menu button may toggle it and carries out the leave and the
// EDIT LEVEL action through the hooks.
#include <array>
#include <functional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/ui/image_button.h"
#include "libs/menu_kit/menu_button.h"
#include "table/level_slot.h"

namespace tiltwick::table {

// The four pictures of the banner sheet, in the order the overlay stacks them.
enum class OverlayBanner { menuHeading, complete, failed, newBest };

class MenuOverlay {
 public:
  // What each overlay button does when released.
  enum class Action { replay, editLevel, levels, moreGames, mainScreen, soundOn, soundOff };

  static constexpr const char* kClickSound = libs::kMenuClickSound;

  struct Hooks {
    // Whether the menu button may show or hide the overlay: a game in progress or the editor
    // open. Left empty, it never may.
    std::function<bool()> menuToggleAllowed;
    // REPLAY ("load-level-<N>"), LEVELS ("levels"), MORE GAMES ("apps-screen") and home
    // ("main-screen"), after their click: the scene's leave for that scene.
    std::function<void(const std::string& targetScene)> onLeave;
    // EDIT LEVEL, after its click has played: the rest of the EDIT LEVEL action.
    std::function<void()> onEditLevel;
  };

  // Builds, into menuOverlayGroup and bottom to top, `menuPanel`, the four banner sprites (all
  // hidden) and the seven buttons. `click` is the scene's loaded kClickSound; given an invalid
  // handle, the overlay loads its own through the engine's audio and disposes it when it goes.
  MenuOverlay(engine::Engine& engine, engine::Group& menuOverlayGroup, const LevelSlot& slot, engine::SoundHandle click,
              Hooks hooks);
  ~MenuOverlay();
  MenuOverlay(const MenuOverlay&) = delete;
  MenuOverlay& operator=(const MenuOverlay&) = delete;

  // `menuButton`, appended to levelGroup at its place in the entry order; made once, a second
  // call returns the first button.
  engine::ImageButton& addMenuButton(engine::Group& levelGroup);

  // menuHeading: the menu look — overlay and heading shown, the overlay raised to the front of
  // its parent, the other banners untouched. complete, failed, newBest: the end-of-game look —
  // heading hidden, overlay and that banner shown (complete and failed hide each other), not
  // raised. The banner sounds are the game flow's.
  void showBanner(OverlayBanner banner);
  // The overlay and all four banner sprites hidden.
  void hide();
  // The overlay to the front of its parent, visibility unchanged.
  void raise();
  bool isShown() const;
  bool isBannerShown(OverlayBanner banner) const;

  // Off once the scene's leave has begun: every button of the overlay and the menu button then
  // claims its touches without a look or an action.
  void setInputEnabled(bool enabled);
  bool isInputEnabled() const { return inputEnabled_; }

  // nullptr once the object is gone with its group (or before addMenuButton).
  engine::Group* group() const { return group_.get(); }
  engine::Rect* panel() const { return panel_.get(); }
  engine::Sprite* banner(OverlayBanner banner) const;
  // The overlay button with that id ("replayButton" … "soundOffButton"), or nullptr.
  engine::ImageButton* button(const std::string& id) const;
  engine::ImageButton* menuButton() const { return menuButton_.get(); }

 private:
  static constexpr std::size_t kButtonCount = 7;

  void buildBanners(engine::Group& group);
  void buildButtons(engine::Group& group);
  void onMenuButtonRelease();
  void act(Action action);
  void leaveFor(const std::string& targetScene);
  void playClick();

  engine::Engine& engine_;
  LevelSlot slot_;
  engine::SoundHandle click_;
  bool ownsClick_ = false;
  Hooks hooks_;
  bool inputEnabled_ = true;
  engine::Watch<engine::Group> group_;
  engine::Watch<engine::Rect> panel_;
  std::array<engine::Watch<engine::Sprite>, 4> banners_;
  std::array<engine::Watch<engine::ImageButton>, kButtonCount> buttons_;
  engine::Watch<engine::ImageButton> menuButton_;
};

}  // namespace tiltwick::table
