/*
 * Builds the scene in its constructor and ends its timed work in clean. The letterbox is measured
 * before the panel is made, because the panel's rest positions derive from it. The packages
 * outlast a visit, so clean has to empty them itself; destroying the screen would not.
 */
#include "screens/earlier_title/earlier_title_screen.h"

#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

EarlierTitleScreen::EarlierTitleScreen(Engine& engine, libs::SharedState& shared, EarlierTitlePackages& packages)
    : Scene(engine.schedulers()), engine_(engine), shared_(shared), packages_(packages),
      frame_(engine, view(), scope()) {
  view().setPosition(0, 0);
  scheduleRatingOffer();
  measureLetterbox();
  frame_.openFrame();
  createStillLogo();
  frame_.buildButtons(standardButtonRow(ThirdButton::help, sceneName(SceneId::levelPage1)));
  frame_.listenForSystemEvents();
  createPromotionPanel();
}

void EarlierTitleScreen::scheduleRatingOffer() {
  libs::RatingService* rating = shared_.rateAppLib.get();
  // With no service or a refused check, ratingOffer_ stays empty and nothing is scheduled.
  if (!rating || !rating->checkRatingStatus()) return;
  ratingOffer_ = scope().after(kRatingOfferDelayMs, [rating] { rating->offerRating(); });
}

void EarlierTitleScreen::measureLetterbox() {
  const Letterbox box = engine_.renderTarget().letterbox();
  // A 1080 by 2400 window gives 600 / 1080 * 2400 - 1024, about 309.3, which later rests the panel
  // at y -575 closed and -135 open.
  letterboxExtraHeight_ = screens::letterboxExtraHeight(box.pixelWidth, box.pixelHeight);
}

void EarlierTitleScreen::createStillLogo() {
  auto* logo = view().add<Image>("logo-screen-3.png", 500, 486);
  logo->name = "logo";
  logo->setPosition(300, 450);
  logo_ = logo;
  frame_.setMainPicture(logo);
}

void EarlierTitleScreen::createPromotionPanel() {
  auto* group = view().add<Group>();
  group->name = "promotionPanel";
  // Must precede tweenManager(), which dereferences a pointer that is null until the first load.
  packages_.load(engine_);
  promotionPanel_ = std::make_unique<PromotionPanel>(*group, packages_.tweenManager(),
                                                     engine_.services().storePopups,
                                                     panelPositions(letterboxExtraHeight_));
  // Above every button; the leave's black cover still goes above it.
  group->toFront();
  promotionPanel_->showFirstAdvert();
}

void EarlierTitleScreen::clean() {
  frame_.release();
  packages_.tweenManager().cancelAll();
  // Newest first; the engine's own registry is not touched.
  packages_.frameTimers().cancelAll();
  // An offer not yet made in this visit is not made.
  scope().cancel(ratingOffer_);
  frame_.forgetObjects();
  logo_ = {};
}

void registerEarlierTitleScreen(Engine& engine, libs::SharedState& shared) {
  // The factory's copy of this pointer keeps the packages alive between visits, so each new screen
  // gets the same ones.
  auto packages = std::make_shared<EarlierTitlePackages>();
  engine.scenes().registerScene(sceneName(SceneId::earlierTitle), [&engine, &shared, packages] {
    return std::make_unique<EarlierTitleScreen>(engine, shared, *packages);
  });
}

}  // namespace tiltwick::screens
