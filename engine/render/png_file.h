#pragma once
// Writing a picture to a path named from outside (the command line, a script).
#include <filesystem>

#include "engine/base/result.h"

struct SDL_Surface;

namespace tiltwick::engine {

// Writes `picture` as a PNG to `file`: into a temporary file of its own beside it, flushed,
// then renamed over it. Refuses a path where something other than a regular file stands (a
// device, a folder, a symbolic link), and makes no folders.
Status replaceWithPng(SDL_Surface* picture, const std::filesystem::path& file);

}  // namespace tiltwick::engine
