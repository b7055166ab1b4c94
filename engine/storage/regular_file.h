#pragma once
// Whole-file reads of files that come from outside the program: only a regular file is read
// (a folder, a pipe or a device is refused before a byte is read) and only up to a size.
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/base/result.h"

namespace tiltwick::engine {

// The content when `file` is a regular file of at most maxBytes bytes; otherwise fails, saying
// why: missing, not a regular file, too large or unreadable.
Result<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace tiltwick::engine
