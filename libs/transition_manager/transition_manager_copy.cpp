/*
 * Makes the pausable library and shares its ownership between the slot and the caller, so a later
 * swap of the slot does not destroy it while the caller keeps the returned pointer.
 */
#include "libs/transition_manager/transition_manager_copy.h"

namespace tiltwick::libs {

std::shared_ptr<PausableTweenLibrary> loadTransitionManagerCopy(TweenLibrarySlot& slot,
                                                                engine::FrameEvents& frameEvents,
                                                                TransitionManager::Clock clockMs,
                                                                engine::LogLine console) {
  auto library = std::make_shared<PausableTweenLibrary>(frameEvents, std::move(clockMs), std::move(console));
  slot.replace(library);
  return library;
}

}  // namespace tiltwick::libs
