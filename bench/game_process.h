#pragma once
// The game's executable started as a player starts it, in a window on the display the
// environment names, its documents in a folder of its own; ended when this object goes.
#include <sys/types.h>

#include <string>

#include "engine/storage/temp_folder.h"

namespace tiltwick::bench {

class GameProcess {
 public:
  // Enters `scene` first (none: the game's own first scene). Started unless `started()` says not.
  explicit GameProcess(const std::string& scene = "");
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // "VmRSS", "VmHWM" in megabytes, "Threads" as a count, from /proc; 0 when it cannot be read.
  double status(const std::string& field) const;
  // Processor time so far, user and system, in seconds.
  double cpuSeconds() const;
  // "our compositor, no OpenGL loaded", or "OpenGL loaded" (SDL's renderer, or the texture SDL
  // shows a composed frame through): all that can be told from outside.
  std::string drawnBy() const;

 private:
  engine::TempFolder documents_;
  pid_t pid_ = 0;
};

}  // namespace tiltwick::bench
