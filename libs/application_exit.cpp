/*
 * Registers a single listener on the scope and returns its task; the environment is read at each
 * event, not at registration.
 */
#include "libs/application_exit.h"

namespace tiltwick::libs {

engine::TaskRef quitOnApplicationExit(engine::Scope& scope, engine::Device& device) {
  return scope.onSystemEvent([&device](const engine::SystemEvent& event) {
    if (event.type == engine::SystemEventType::applicationExit && device.environment() == engine::Environment::device)
      device.quit();
  });
}

}  // namespace tiltwick::libs
