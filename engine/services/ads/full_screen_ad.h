#pragma once
// An ad that covers the whole screen while it is shown: the engine draws its card over
// everything and routes a touch on the card to dismissOverlay.
namespace tiltwick::engine {

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool overlayShown() const = 0;
  virtual void dismissOverlay() = 0;
};

}  // namespace tiltwick::engine
