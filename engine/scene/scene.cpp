/*
 * view_ copies the address held by unmountedView_, so it stays usable after ownership of the group
 * moves.
 */
#include "engine/scene/scene.h"

namespace tiltwick::engine {

Scene::Scene() : unmountedView_(std::make_unique<Group>()), view_(unmountedView_.get()) {}

Scene::Scene(const Schedulers& schedulers)
    : unmountedView_(std::make_unique<Group>()), view_(unmountedView_.get()), scope_(schedulers) {}

Scene::~Scene() = default;

}  // namespace tiltwick::engine
