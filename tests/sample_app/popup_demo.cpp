/*
 * Makes scenes that raise a popup or the parental gate from their constructors, so entering one is
 * enough to show it. The popup scenes share one class, and registerPopupDemos gives it a different
 * function for each name to call on the scene's alerts. The gate has a scene class of its own.
 * Both classes draw the same backdrop in their view and hand the engine's stage to the popup or
 * gate.
 */
#include "tests/sample_app/popup_demo.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/display/shapes.h"
#include "engine/scene/scene.h"
#include "libs/alerts/alerts.h"
#include "libs/parental_gate/parental_gate.h"

namespace tiltwick::demo {

namespace {
using namespace engine;

void addBackdrop(Group& view) {
  auto* sky = view.add<Rect>(768.0f, 1136.0f);
  sky->setPosition(300, 512);
  sky->fill = {40, 60, 120, 255};
  view.add<Image>("pinball-front-main.png", 600.0f, 1024.0f)->setPosition(300, 512);
}

class PopupDemo : public Scene {
 public:
  using Show = std::function<void(libs::Alerts&)>;
  PopupDemo(Engine& engine, const Show& show)
      : Scene(engine.schedulers()), alerts_(engine.stage(), engine.schedulers(), engine.renderTarget().assets()) {
    addBackdrop(view());
    show(alerts_);
  }

 private:
  // Held by the scene, so it is destroyed together with it.
  libs::Alerts alerts_;
};

class GateDemo : public Scene {
 public:
  explicit GateDemo(Engine& engine)
      : Scene(engine.schedulers()),
        gate_(engine.stage(), screenOf(engine), nullptr) {
    addBackdrop(view());
    gate_.showParentalGateFunction("showMoreGamesScreen");
  }

 private:
  // Static because it is called in the initializer list, before gate_ exists. It gives the visible
  // area in content units, not in window pixels.
  static Size screenOf(Engine& engine) {
    const ContentRect visible = engine.renderTarget().letterbox().visibleContent();
    return {visible.width, visible.height};
  }
  libs::ParentalGate gate_;
};
}  // namespace

void registerPopupDemos(Engine& engine) {
  const auto popupScene = [&engine](const char* name, PopupDemo::Show show) {
    // show is copied into the factory, since the parameter is gone by the time a scene is entered;
    // the engine is held by reference and must outlive the registration.
    engine.scenes().registerScene(name, [&engine, show] { return std::make_unique<PopupDemo>(engine, show); });
  };
  popupScene("popup-toast", [](libs::Alerts& alerts) {
    // Fields not named in the braces keep their default values.
    alerts.alertPopup({.message = "Blocks saved for the next ball"});
  });
  popupScene("popup-image-toast", [](libs::Alerts& alerts) {
    alerts.alertPopupImg({.message = "New best!", .posY = 400, .backH = 260, .backCorner = 36, .borderSize = 6,
                          .img = "logo-screen-3.png",
                          .imgPosY = -30, .imgW = 180, .imgH = 175, .imgAlpha = 0.9f});
  });
  popupScene("popup-exit-portal", [](libs::Alerts& alerts) {
    alerts.alertExitPortal({.message = "Leave the table?", .fontSize = 40});
  });
  engine.scenes().registerScene("parental-gate", [&engine] { return std::make_unique<GateDemo>(engine); });
}

}  // namespace tiltwick::demo
