#include "engine/scene/scene.h"

namespace tiltwick::engine {

Scene::Scene() : unmountedView_(std::make_unique<Group>()), view_(unmountedView_.get()) {}

Scene::~Scene() = default;

}  // namespace tiltwick::engine
