#include "engine/core/engine.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/offscreen_target.h"
#include "engine/render/window_target.h"
#include "engine/services/ads/ad_overlay.h"
#include "engine/timing/frame_rate.h"

namespace tiltwick::engine {
namespace {

// A slow machine slows the game down rather than running many frames at once to catch up.
constexpr int maxCatchUpFrames = 3;
// Touch ids of the mouse and of fingers, kept apart.
constexpr int mouseTouchId = 1;
constexpr int firstFingerTouchId = 100;

std::unique_ptr<SdlVideo> startVideo(bool headless, RendererChoice renderer) {
  auto video = SdlVideo::start(headless, !headless && renderer == RendererChoice::automatic);
  if (!video) throw std::runtime_error("cannot start video: " + video.error());
  return std::move(video).value();
}

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      video_(startVideo(config_.headless, config_.renderer)),
      documents_(config_.documentsDir),
      device_(DeviceInfo::thisMachine(config_.simulator)) {
  // Saves killed before their rename leave hidden temporary files that nothing else removes.
  documents_.sweepLeftoverTemporaryFiles();
  if (config_.headless) {
    const bool windowSized = config_.headlessWidth > 0 && config_.headlessHeight > 0;
    const Letterbox box =
        windowSized ? computeLetterbox(config_.headlessWidth, config_.headlessHeight) : bleedLetterbox(1);
    auto offscreen = OffscreenTarget::make(*video_, config_.assetDir, box, config_.log);
    if (!offscreen) throw std::runtime_error("cannot draw offscreen: " + offscreen.error());
    target_ = std::move(offscreen).value();
  } else {
    auto window = WindowTarget::open(*video_, config_.windowTitle, config_.assetDir, config_.log,
                                     config_.renderer);
    if (!window) throw std::runtime_error("cannot open a window: " + window.error());
    target_ = std::move(window).value();
  }
  SDL_Window* window =
      config_.headless ? nullptr : static_cast<WindowTarget&>(*target_).window();

  gameLayer_ = stage_.root().add<Group>();
  sceneView_ = gameLayer_->add<Group>();
  physics_ = std::make_unique<PhysicsWorld>();
  audio_ = makeAudio(config_.headless, config_.assetDir, config_.log);
  particles_ = std::make_unique<ParticleEffects>(stage_.root());
  // Two streams of one seed: particles take it as it is, the scenes' draws a mix of it.
  particles_->seed(config_.seed);
  random_.reseed(config_.seed ^ 0x9e3779b9u);
  services_ = makeServices(config_.headless, window, config_.log, config_.trace);
  adOverlay_ = std::make_unique<AdOverlay>(
      stage_.root(), std::vector<FullScreenAd*>{&services_.ads, &services_.genericAds}, config_.adCard);
  scenes_ = std::make_unique<SceneManager>(*sceneView_, tweens_, config_.log);
  if (config_.trace) {
    scenes_->onSceneEvent([trace = config_.trace](const std::string& event) {
      constexpr std::string_view entered = "enter ";
      if (event.starts_with(entered)) trace("scene " + event.substr(entered.size()));
    });
  }
}

Engine::~Engine() {
  // Scenes first, while everything they hold on to still exists; then the tree, whose objects
  // let go of their bodies before the world goes.
  scenes_.reset();
  stage_.root().clear();
}

double Engine::timeMs() const { return static_cast<double>(frame_) * frameMs; }

void Engine::queueTouch(int id, TouchPhase phase, Point content) {
  input_.push_back({id, phase, content});
}

void Engine::dispatchInput() {
  while (!input_.empty()) {
    const QueuedTouch t = input_.front();
    input_.pop_front();
    // While scenes cross-fade, new touches are ignored; touches already down may still end.
    const bool ending = t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled;
    if (scenes_->inTransition() && !ending) continue;
    stage_.dispatchTouch(t.id, t.phase, t.point);
  }
}

void Engine::runFrame() {
  ++frame_;
  // Timers scheduled by this frame's touches and contacts count from this frame.
  frameTimers_.beginFrame();
  dispatchInput();
  if (physics_->isRunning()) physics_->step();
  frameEvents_.emit(timeMs());
  frameTimers_.tick();
  tweens_.stepFrame();
  timers_.advanceFrame();
  particles_->update(frameMs);
  services_.update(frameMs);
  adOverlay_->update();
  scenes_->applyPending();
}

void Engine::preloadPicturesOf(const std::string& sceneName) {
  target_->assets().preloadInBackground(scenes_->picturesOf(sceneName));
}

void Engine::draw() {
  target_->assets().keepFinishedPreloads();
  // Only here, never on entry itself: runs that never draw never read a picture. Decoded on
  // every other core while the frame is drawn, which waits only for the pictures it shows.
  if (scenes_->entryCount() != scenesPreloaded_) {
    scenesPreloaded_ = scenes_->entryCount();
    target_->assets().preloadInBackground(pictureFilesIn(stage_.root()), 0);
  }
  target_->drawFrame(stage_.root(), Color{0, 0, 0, 255});
}

Status Engine::writeScreenshot(const std::filesystem::path& file) {
  auto* offscreen = dynamic_cast<OffscreenTarget*>(target_.get());
  if (!offscreen) return failure("cannot write \"" + file.string() + "\": screenshots are for headless runs");
  draw();
  return offscreen->writePng(file);
}

void Engine::pumpWindowEvents() {
  auto& window = static_cast<WindowTarget&>(*target_);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        windowClosed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        queueTouch(mouseTouchId,
                   e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                   window.windowToContent(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
        queueTouch(mouseTouchId, TouchPhase::moved,
                   window.windowToContent(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::began
                                 : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                          : TouchPhase::moved;
        queueTouch(firstFingerTouchId + static_cast<int>(e.tfinger.fingerId), phase,
                   window.touchToContent(e.tfinger.x, e.tfinger.y));
        break;
      }
      default:
        break;
    }
  }
}

bool Engine::stopRequested() {
  if (!device_.quitRequested()) {
    // Nothing else reads SDL's queue in a headless run, so it is emptied here.
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    if (quit) {
      interrupted_ = true;
      device_.emitSystemEvent(SystemEventType::applicationExit);
      device_.quit();
    }
  }
  return device_.quitRequested();
}

void Engine::runWindowed() {
  auto nowMs = [] { return static_cast<double>(SDL_GetTicks64()); };
  double nextFrameMs = nowMs();
  while (!device_.quitRequested()) {
    pumpWindowEvents();
    if (windowClosed_) {
      // On a desktop, closing the window ends the game whatever the scene does with the event.
      device_.emitSystemEvent(SystemEventType::applicationExit);
      break;
    }
    if (nowMs() < nextFrameMs) {
      SDL_Delay(static_cast<Uint32>(nextFrameMs - nowMs()) + 1);
      continue;
    }
    for (int i = 0; i < maxCatchUpFrames && nextFrameMs <= nowMs(); ++i) {
      runFrame();
      nextFrameMs += frameMs;
    }
    if (nextFrameMs < nowMs()) nextFrameMs = nowMs();
    draw();
  }
}

}  // namespace tiltwick::engine
