#include "screens/startup.h"

#include "engine/core/engine.h"
#include "level-slots/level_slots.h"
#include "libs/shared_state.h"

namespace tiltwick::screens {

void startGame(engine::Engine& engine, libs::SharedState& shared) {
  // The menus register here as they are built.
  level_slots::registerLevelSlots(engine, shared);
  // The title screen is not built yet: the first table stands in for it.
  engine.scenes().gotoScene("level1", engine::Effect::none);
}

}  // namespace tiltwick::screens
