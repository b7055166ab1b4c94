#include "screens/title_screen.h"

#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

TitleScreen::TitleScreen(Engine& engine, libs::SharedState& shared)
    : Scene(engine.schedulers()), shared_(shared), frame_(engine, view(), scope()) {
  view().setPosition(0, 0);
  scheduleRatingOffer();
  frame_.openFrame();
  createLogo();
  frame_.buildButtons(standardButtonRow(ThirdButton::help, sceneName(SceneId::levelPage1)));
}

void TitleScreen::scheduleRatingOffer() {
  libs::RatingService* rating = shared_.rateAppLib.get();
  if (!rating || !rating->checkRatingStatus()) return;
  ratingOffer_ = scope().after(kRatingOfferDelayMs, [rating] { rating->offerRating(); });
}

bool TitleScreen::ratingOfferPending() const { return ratingOffer_.isActive(); }

void TitleScreen::createLogo() {
  auto* logo = view().add<Image>("logo-screen-3.png", 500, 486);
  logo->name = "logo";
  logo->setPosition(300, 450);
  // Invisible and a hundredth of its size until the zoom starts; it grows about its centre.
  logo->setAlpha(0);
  logo->setScale(0.01f, 0.01f);
  // clean leaves it running: a logo removed before it ends takes the zoom with it, without effect.
  scope().tween(*logo, {{Property::alpha, 1}, {Property::xScale, 1}, {Property::yScale, 1}},
                TweenOptions{kLogoZoomMs, kLogoZoomDelayMs, Easing::outQuad});
  logo_ = logo;
  frame_.setMainPicture(logo);
}

void TitleScreen::clean() {
  frame_.release();
  // An offer not yet made in this visit is not made.
  scope().cancel(ratingOffer_);
  frame_.forgetObjects();
  logo_ = {};
}

}  // namespace tiltwick::screens
