#pragma once
// The run-time state the scenes share: ad pacing, the ad functions and the rating service.
// One object, made by the start-up and handed to every scene that needs it.
#include <functional>
#include <memory>

namespace tiltwick::engine {
class ParticleEffects;
}

namespace tiltwick::libs {

// The rating prompt as the scenes call it.
class RatingService {
 public:
  virtual ~RatingService() = default;
  // Whether the player may still be asked this run: the rating file is there.
  virtual bool checkRatingStatus() = 0;
  virtual void offerRating() = 0;
};

struct SharedState {
  int adCount = 1;
  std::function<void()> showAd;
  std::function<void()> hideAd;
  bool promoteFlag = false;
  // Published by loadRateAppLib; null until then.
  std::shared_ptr<RatingService> rateAppLib;
  // The one particle facility of the run, for the table scenes.
  engine::ParticleEffects* particles = nullptr;
};

}  // namespace tiltwick::libs
