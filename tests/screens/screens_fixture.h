#pragma once
// The game from its real start-up, headless: the title entered by the start-up's own request,
// stand-ins for the scenes this build does not have yet, a rating service that records its
// offers, and touches, frames, sounds and scenes read back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/null_audio.h"
#include "engine/services/ads/stand_in_ad_plugin.h"
#include "libs/shared_state.h"
#include "screens/menu_frame.h"
#include "screens/startup.h"
#include "tests/support/harness.h"

namespace tiltwick::screens::test {

class RecordingRating : public libs::RatingService {
 public:
  bool checkRatingStatus() override { return mayAsk; }
  void offerRating() override { ++offers; }
  bool mayAsk = false;
  int offers = 0;
};

class StandInScene : public engine::Scene {};

struct Options {
  bool simulator = false;
  bool ratingFileThere = false;
  // How the stand-in ad network answers each load, as `--ads` sets it (with a delay to spare).
  engine::AdScript ads{};
  // The window's pixels the headless view stands for; 0 × 0: the bleed at a pixel a point.
  int windowWidth = 0, windowHeight = 0;
};

class Game {
 public:
  static constexpr int kCrossfadeFrames = 13;  // a little over the manager's 400 ms

  explicit Game(Options options = {})
      : adAnswer(options.ads),
        h([this](engine::Engine& e) { start(e); },
          [options](engine::EngineConfig& config) {
            config.simulator = options.simulator;
            config.headlessWidth = options.windowWidth;
            config.headlessHeight = options.windowHeight;
          }) {
    rating.mayAsk = options.ratingFileThere;
    h.step();  // the start-up's own request enters the title
  }

  engine::Engine& engine() { return h.engine(); }
  std::string scene() { return engine().scenes().currentName(); }
  template <class Screen>
  Screen& current() {
    auto* screen = dynamic_cast<Screen*>(engine().scenes().current());
    if (!screen) throw std::runtime_error("the current scene is " + scene());
    return *screen;
  }
  engine::DisplayObject* find(const std::string& name) { return h.find(name); }
  engine::ImageButton& button(const std::string& name) {
    auto* found = dynamic_cast<engine::ImageButton*>(h.find(name));
    if (!found) throw std::runtime_error("no button " + name);
    return *found;
  }
  // A tap on the button's centre.
  void tap(const std::string& name) {
    const engine::ImageButton& b = button(name);
    const engine::Point at = b.contentTransform().apply({0, 0});
    h.tap(at.x, at.y);
  }
  void finishFade() { h.step(kCrossfadeFrames); }
  // Taps the button and waits for the scene it leads to.
  void go(const std::string& buttonName) {
    tap(buttonName);
    finishFade();
  }
  int clicks() {
    int n = 0;
    for (const auto& played : h.audio().plays())
      if (played.fileName == MenuFrame::kClickSound) ++n;
    return n;
  }
  int entriesOf(const std::string& name) { return standInEntries[name]; }

  // Made before the harness, whose set-up uses them.
  engine::AdScript adAnswer;  // how the stand-in ad network answers, as `--ads` sets it
  libs::SharedState shared;
  RecordingRating rating;
  std::map<std::string, int> standInEntries;
  testing::Harness h;

 private:
  void start(engine::Engine& e) {
    e.services().ads.setDefaultResponse(adAnswer);
    startGame(e, shared);
    // Not owned: the game keeps its recording service.
    shared.rateAppLib = std::shared_ptr<libs::RatingService>(std::shared_ptr<void>(), &rating);
    for (const char* name : {"levels"}) {
      if (e.scenes().has(name)) continue;
      e.scenes().registerScene(name, [this, name] {
        ++standInEntries[name];
        return std::make_unique<StandInScene>();
      });
    }
  }
};

}  // namespace tiltwick::screens::test
