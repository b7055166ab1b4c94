/*
 * Gives the manager tests a world in which time passes when a test calls frame(): the call
 * advances now, emits it, and the manager moves its tweens in answer. The target keeps its
 * properties in a plain map and logs the kind of each change, so a test can check how a value was
 * changed as well as the result.
 */
#pragma once
// A manager on a frame event of its own, with a clock the test moves, and a target that has a
// mask and writes down every change put on it.
#include <map>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/timing/frame_events.h"
#include "libs/transition_manager/transition_manager.h"

namespace tiltwick::libs {

class MaskedTarget final : public TweenTarget {
 public:
  bool isPresent() const override { return present; }
  // A property counts as lacking until a test has put it in values, so start values must be seeded
  // before a tween is made.
  std::optional<double> get(TweenProperty p) const override {
    if (!present) return std::nullopt;
    auto it = values.find(p);
    return it == values.end() ? std::nullopt : std::optional<double>(it->second);
  }
  void set(TweenProperty p, double v) override {
    values[p] = v;
    changes.push_back("set " + std::to_string(static_cast<int>(p)));
  }
  void moveBy(double dx, double dy) override {
    values[TweenProperty::x] += dx;
    values[TweenProperty::y] += dy;
    // A move of zero in both directions is logged as "moveBy x", whichever axis was meant.
    changes.push_back(dy == 0 ? "moveBy x" : "moveBy y");
  }
  void rotateBy(double degrees) override {
    values[TweenProperty::rotation] += degrees;
    changes.push_back("rotateBy");
  }

  bool present = true;
  std::map<TweenProperty, double> values;
  std::vector<std::string> changes;
};

class TransitionManagerTest : public ::testing::Test {
 protected:
  void frame(double ms = 100) {
    now += ms;
    events.emit(now);
  }
  void frames(int count, double ms = 100) {
    for (int i = 0; i < count; ++i) frame(ms);
  }
  static TweenParams moveX(double x, double time = 400) {
    TweenParams params;
    params.values[TweenProperty::x] = x;
    params.time = time;
    return params;
  }

  engine::FrameEvents events;
  // Starting away from zero keeps clock times apart from elapsed times: the first default frame
  // emits 1100.
  double now = 1000;
  std::vector<std::string> console;
  std::vector<std::string> log;
  // Stands after events, now and console because its arguments use them; it is also destroyed
  // before them.
  TransitionManager manager{events, [this] { return now; },
                            [this](const std::string& line) { console.push_back(line); }};
  engine::Group stage;
  engine::Rect* box = stage.add<engine::Rect>(10.0f, 20.0f);
};

}  // namespace tiltwick::libs
