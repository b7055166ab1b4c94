/*
 * Creates the packages once and drives the second timer registry from the frame event.
 */
#include "screens/earlier_title/earlier_title_packages.h"

namespace tiltwick::screens {

EarlierTitlePackages::Loaded::Loaded(engine::Engine& engine) : tweenManager(engine.schedulers()) {
  // The listener captures this, so Loaded must keep its address.
  ticking = engine.frameEvents().addListener([this](const engine::FrameEvent&) {
    frameTimers.beginFrame();
    frameTimers.tick();
  });
}

void EarlierTitlePackages::load(engine::Engine& engine) {
  if (!loaded_) loaded_ = std::make_unique<Loaded>(engine);
}

}  // namespace tiltwick::screens
