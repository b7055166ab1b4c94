#include "screens/title_screen.h"

#include "screens/scene_names.h"

namespace tiltwick::screens {

using namespace engine;

TitleScreen::TitleScreen(Engine& engine, libs::SharedState& shared)
    : engine_(engine), shared_(shared), frame_(engine, view()) {
  view().setPosition(0, 0);
  scheduleRatingOffer();
  frame_.runCollection();
  frame_.startCollectionTimer();
  frame_.loadClickSound();
  frame_.buildSkyAndBleeds();
  frame_.buildCabinetFront();
  createLogo();
  frame_.buildButtons(standardButtonRow(ThirdButton::help, kFirstLevelPage));
}

TitleScreen::~TitleScreen() { engine_.timers().cancel(ratingOffer_); }

void TitleScreen::scheduleRatingOffer() {
  libs::RatingService* rating = shared_.rateAppLib;
  if (!rating || !rating->checkRatingStatus()) return;
  ratingOffer_ = engine_.timers().performWithDelay(kRatingOfferDelayMs, [rating] { rating->offerRating(); });
}

bool TitleScreen::ratingOfferPending() const { return engine_.timers().isActive(ratingOffer_); }

void TitleScreen::createLogo() {
  auto* logo = view().add<Image>("logo-screen-3.png", 500, 486);
  logo->name = "logo";
  logo->setPosition(300, 450);
  // Invisible and a hundredth of its size until the zoom starts; it grows about its centre.
  logo->setAlpha(0);
  logo->setScale(0.01f, 0.01f);
  engine_.tweens().to(*logo, {{Property::alpha, 1}, {Property::xScale, 1}, {Property::yScale, 1}},
                      TweenOptions{kLogoZoomMs, kLogoZoomDelayMs, Easing::outQuad});
  logo_ = logo;
  frame_.setMainPicture(logo);
}

void TitleScreen::clean() {
  frame_.releaseResources();
  engine_.timers().cancel(ratingOffer_);
  ratingOffer_ = {};
  frame_.dropReferences();
  logo_ = {};
}

}  // namespace tiltwick::screens
