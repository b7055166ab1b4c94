#include "screens/startup.h"

#include "engine/core/engine.h"

namespace tiltwick::screens {

void startGame(engine::Engine& engine, libs::SharedState& shared) {
  // The menus and tables register here as they are built.
  (void)engine;
  (void)shared;
}

}  // namespace tiltwick::screens
