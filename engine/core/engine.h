#pragma once
// The engine: one of each platform module, and the frame that runs them in a fixed order.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/result.h"
#include "engine/device/device.h"
#include "engine/device/log_line.h"
#include "engine/display/stage.h"
#include "engine/particles/particle_effects.h"
#include "engine/particles/random_source.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/sdl_video.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/ads/ad_overlay.h"
#include "engine/services/services.h"
#include "engine/storage/documents_folder.h"
#include "engine/timing/frame_events.h"
#include "engine/timing/frame_timers.h"
#include "engine/timing/scope.h"
#include "engine/timing/timers.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {

struct EngineConfig {
  bool headless = true;
  bool simulator = false;
  RendererChoice renderer = RendererChoice::automatic;  // for a window
  std::filesystem::path assetDir;
  std::filesystem::path documentsDir;
  LogLine log = standardErrorLog();
  std::string windowTitle;
  AdCardLook adCard;
  // Every random draw of the run comes from this seed, so a headless run repeats exactly.
  std::uint32_t seed = defaultSeed;
  static constexpr std::uint32_t defaultSeed = 1;
  // Headless only: the picture a window of this many pixels would show, letterboxed; 0 × 0 is
  // the whole bleed at one pixel a point.
  int headlessWidth = 0, headlessHeight = 0;
  // One stable line per scene entered and per service call, for scripts; empty: off.
  LogLine trace{};
};

class Engine {
 public:
  // Throws std::runtime_error when the video system or the render target cannot start.
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  bool isHeadless() const { return config_.headless; }

  Stage& stage() { return stage_; }
  // The group the game builds in; the particle layer and the ad overlay stay above it.
  Group& gameLayer() { return *gameLayer_; }
  // The group that holds the scenes' views; start-up may move it into a group of its own.
  Group& sceneView() { return *sceneView_; }

  SceneManager& scenes() { return *scenes_; }
  PhysicsWorld& physics() { return *physics_; }
  Audio& audio() { return *audio_; }
  FrameEvents& frameEvents() { return frameEvents_; }
  FrameTimers& frameTimers() { return frameTimers_; }
  Tweens& tweens() { return tweens_; }
  Timers& timers() { return timers_; }
  // The registries a Scope schedules in (every scene's scope is made from these).
  Schedulers schedulers() { return {frameEvents_, frameTimers_, timers_, tweens_, device_}; }
  ParticleEffects& particles() { return *particles_; }
  // The run's generator, seeded from the config: scenes take their own seeds from it.
  RandomSource& random() { return random_; }
  DocumentsFolder& documents() { return documents_; }
  Device& device() { return device_; }
  Services& services() { return services_; }
  RenderTarget& renderTarget() { return *target_; }
  const LogLine& log() const { return config_.log; }
  // Empty when tracing is off.
  const LogLine& trace() const { return config_.trace; }

  // Input waits for the start of the next frame, as a touch screen's events would. A point that
  // is not finite touches nothing; an ending there still ends its touch (see Stage).
  void queueTouch(int id, TouchPhase phase, Point content);

  // One frame: input, physics and its contacts, per-frame listeners, frame timers, tweens,
  // millisecond timers, particles, services, the pending scene change. Drawing is apart:
  // a window draws once after each round of frames, a headless run only when asked.
  void runFrame();
  // Starts decoding, on threads of their own, the pictures registered with the scene, so that
  // its first frame finds them ready; the scene itself is not built. The frames go on meanwhile.
  void preloadPicturesOf(const std::string& sceneName);
  // Draws the stage. The first draw after a scene is entered first loads every picture the
  // stage's tree uses (hidden ones too), all at once, so the scene does not stutter later.
  void draw();
  long frameCount() const { return frame_; }
  double timeMs() const;

  // Headless only: a PNG of the last frame's whole view, bleed included.
  Status writeScreenshot(const std::filesystem::path& file);

  // Plays in the window, in real time, until the game quits or the window is closed.
  void runWindowed();

  // For headless runs, asked between frames: reads the quit SDL makes of SIGINT and SIGTERM and
  // ends the run as closing the window does ("applicationExit", then quit). True once the run
  // should stop, whether a signal or the game asked.
  bool stopRequested();
  // True when a signal stopped the run.
  bool interrupted() const { return interrupted_; }

 private:
  struct QueuedTouch {
    int id;
    TouchPhase phase;
    Point point;
  };
  void dispatchInput();
  void pumpWindowEvents();

  EngineConfig config_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<RenderTarget> target_;
  Stage stage_;
  Group* gameLayer_ = nullptr;
  Group* sceneView_ = nullptr;
  FrameEvents frameEvents_;
  FrameTimers frameTimers_;
  Tweens tweens_;
  Timers timers_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<ParticleEffects> particles_;
  RandomSource random_;
  DocumentsFolder documents_;
  Device device_;
  Services services_;
  std::unique_ptr<AdOverlay> adOverlay_;
  std::unique_ptr<SceneManager> scenes_;
  std::deque<QueuedTouch> input_;
  long frame_ = 0;
  bool windowClosed_ = false;
  bool interrupted_ = false;
  std::uint64_t scenesPreloaded_ = 0;  // the scene entries whose pictures were loaded up front
};

}  // namespace tiltwick::engine
