#pragma once
// The app's documents folder: whole-file reads and atomic whole-file replacement of plain
// file names inside one folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace tiltwick::engine {

// The default folder: $XDG_DATA_HOME (when absolute) or $HOME/.local/share, plus appName.
// Takes the two variables' values (null when unset) so it can be checked without the environment.
std::filesystem::path defaultDocumentsPath(const char* xdgDataHome, const char* home,
                                           std::string_view appName);
// The same, read from this process's environment.
std::filesystem::path defaultDocumentsPath(std::string_view appName);

class DocumentsFolder {
 public:
  // A saved file is far smaller; anything larger is damaged and reads as none.
  static constexpr std::size_t maxFileBytes = 1024 * 1024;

  // Creates the folder (and its parents) when it is missing; a folder that cannot be made
  // shows up later as failed writes and missing reads.
  explicit DocumentsFolder(std::filesystem::path folder);

  const std::filesystem::path& path() const { return folder_; }

  // A plain name names a file directly inside the folder: not empty, no path separator,
  // no "..", no NUL. Every operation refuses other names.
  static bool isPlainName(std::string_view name);
  std::optional<std::filesystem::path> pathFor(std::string_view name) const;

  // The whole content, or none when the file is missing, unreadable, not a regular file,
  // larger than maxFileBytes or the name is refused.
  std::optional<std::string> read(std::string_view name) const;
  // True when a regular file of that name exists.
  bool exists(std::string_view name) const;
  // Replaces the file whole: a temporary file in the same folder is written, flushed to disk
  // and renamed over the old one, so a reader sees the old content or the new, never a mix.
  // On failure the old file is untouched and the error names the file and the reason.
  Status replace(std::string_view name, std::string_view content) const;

  // Removes the temporary files a save killed before its rename leaves behind: regular files
  // of replace's own naming pattern, untouched for a minute (a save of another running copy of
  // the game may still be writing a fresh one). Nothing else in the folder is touched.
  void sweepLeftoverTemporaryFiles() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tiltwick::engine
