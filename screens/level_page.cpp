/*
 * Builds a page from its row: the frame comes first, then the heading, the standard buttons, Back
 * and Next, and the grid of levels. Every button is made by the frame's addButton, so the frame's
 * single leaving flag covers them all. Routes become scene names while the buttons are built, and
 * an absent route becomes the empty name.
 */
#include "screens/level_page.h"

#include <string>

namespace tiltwick::screens {

using namespace engine;

namespace {

constexpr const char* kLevelButtonPicture = "levels-button-up-8.png";

// Back, Next and the level buttons: one picture, dimmed while held, with a black label.
MenuButton levelButtonLook(std::string_view id, std::string_view text, float textSize, Point centre,
                           std::string_view target) {
  return {.look = {.id = id,
                   .normalPicture = kLevelButtonPicture,
                   .pressedPicture = kLevelButtonPicture,
                   .size = {85, 85},
                   .pressedAlpha = 0.5f,
                   .text = text,
                   .textSize = textSize,
                   .textColor = {0, 0, 0, 255},
                   .centre = centre},
          .action = ButtonAction::leave,
          .target = target};
}

}  // namespace

// The test is for presence, not value: route 0 is a real route and gives pageInterlude1, while an
// empty route gives "".
std::string_view routeTarget(PageRoute route) { return route ? table::sceneName(kPages[*route].interlude) : ""; }

LevelPageScreen::LevelPageScreen(Engine& engine, const LevelPageRow& row)
    : Scene(engine.schedulers()), row_(row), frame_(engine, view(), scope()) {
  view().setPosition(0, 0);
  // Added before the sky and cabinet front, the grid starts out beneath them; createLevelButtons
  // raises it once it is filled.
  levelGrid_ = view().add<Group>();
  levelGrid_->name = "levelGrid";
  frame_.openFrame();
  createHeading();
  frame_.buildButtons(standardButtonRow(ThirdButton::home, routeTarget(row_.levels)));
  back_ = createPageButton("backLevelSetButton", "Back", {98, 760}, row_.back);
  next_ = createPageButton("nextLevelSetButton", "Next", {502, 760}, row_.next);
  createLevelButtons();
  frame_.listenForSystemEvents();
}

void LevelPageScreen::createHeading() {
  auto* heading = view().add<Image>("heading-text-levels.png", 220, 70);
  heading->name = "heading";
  heading->setPosition(300, 160);
  frame_.setMainPicture(heading);
}

ImageButton* LevelPageScreen::createPageButton(std::string_view id, std::string_view text, Point centre,
                                               PageRoute route) {
  ImageButton* button = frame_.addButton(view(), levelButtonLook(id, text, 22, centre, routeTarget(route)));
  // A button without a route still has the leave action with an empty target, so disabling it is
  // what keeps a touch from clicking and trying to leave.
  const bool enabled = route.has_value();
  button->setAlpha(enabled ? 1 : kGreyedAlpha);
  button->setEnabled(enabled);
  return button;
}

void LevelPageScreen::createLevelButtons() {
  for (int r = 1; r <= level_slots::kPageRows; ++r) {
    for (int c = 1; c <= level_slots::kPageColumns; ++c) {
      // Rows and columns count from 1, and levelAt must find a level for each cell, since its
      // result is dereferenced directly.
      const level_slots::Level& level = *level_slots::levelAt(*row_.page, r, c);
      const int number = level.slot.levelNumber;
      const std::string text = std::to_string(number);
      // The look holds views of text and loader, so both strings must live until addButton
      // returns; the handler keeps its own copy of the target.
      const std::string loader = level.slot.loaderName();
      const Point centre = level_slots::buttonPlaceOf(level).centre;
      // Places are relative to the first button, which lands at (0, 0); moving the grid to that
      // button's centre below restores the content coordinates.
      const Point local{centre.x - level_slots::kFirstButtonCentre.x, centre.y - level_slots::kFirstButtonCentre.y};
      ImageButton* button = frame_.addButton(*levelGrid_, levelButtonLook("", text, 26, local, loader));
      button->name = "levelButton";
      button->property = number;
    }
  }
  levelGrid_->toFront();
  levelGrid_->setPosition(level_slots::kFirstButtonCentre.x, level_slots::kFirstButtonCentre.y);
}

void LevelPageScreen::clean() { frame_.clean(); }

void registerLevelPages(Engine& engine) {
  for (const LevelPageRow& row : kPages) {
    // The factory keeps references: row lives in the static kPages, but the engine must outlive
    // the registration.
    engine.scenes().registerScene(table::sceneName(row.page->scene),
                                  [&engine, &row] { return std::make_unique<LevelPageScreen>(engine, row); });
  }
}

}  // namespace tiltwick::screens
