#pragma once
// Whole-file reads of files that come from outside the program: only a regular file is read
// (a folder, a pipe or a device is refused before a byte is read) and only up to a size.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tiltwick::engine {

// The content when `file` is a regular file of at most maxBytes bytes. Otherwise none, and
// whyNot (when given) says why: missing, not a regular file, too large or unreadable.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string* whyNot = nullptr);

}  // namespace tiltwick::engine
