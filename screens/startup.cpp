#include "screens/startup.h"

#include "engine/core/engine.h"

namespace tiltwick::screens {

void startGame(engine::Engine& engine) {
  // The menus and tables register here as they are built.
  (void)engine;
}

}  // namespace tiltwick::screens
