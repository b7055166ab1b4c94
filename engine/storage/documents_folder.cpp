/*
 * Maps plain names to files in one folder and reads or replaces them whole. pathFor() is the gate
 * that read, exists and replace pass through before they touch the disk. replace() writes a hidden
 * temporary file beside the target and renames it into place; the sweep later recognises such
 * files by the same name pattern. Errors come back as values, with errno turned into text before
 * cleanup can change it.
 */
#include "engine/storage/documents_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>

#include "engine/storage/regular_file.h"

namespace tiltwick::engine {

namespace {

std::string describeErrno(const std::string& what, const std::filesystem::path& path) {
  return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  // write may take only part of the data: if 6 of 10 bytes go out, the next round sends the last
  // 4.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// A save's temporary file is "." + name + "." + six letters or digits from mkstemp.
constexpr std::string_view temporarySuffix = ".XXXXXX";
constexpr auto leftoverAge = std::chrono::minutes(1);

// "save.json" gives ".save.json.XXXXXX"; mkstemp then fills in the six X in place.
std::string temporaryPatternFor(std::string_view name) {
  std::string pattern = ".";
  pattern.append(name).append(temporarySuffix);
  return pattern;
}

// The reverse of temporaryPatternFor: in ".save.json.a1B2c3", 17 characters less the dot and the 7
// of the suffix leave the 9 of "save.json".
bool isTemporaryName(std::string_view file) {
  const std::size_t suffix = temporarySuffix.size();
  // The shortest match has 9 characters: the dot, a one-letter name and the suffix.
  if (file.size() < 2 + suffix || file.front() != '.') return false;
  const std::string_view name = file.substr(1, file.size() - 1 - suffix);
  if (!DocumentsFolder::isPlainName(name) || file[file.size() - suffix] != '.') return false;
  for (const char c : file.substr(file.size() - suffix + 1)) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so it is
// not reported.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// With a relative xdgDataHome, home "/home/u" and appName "g", the result is
// "/home/u/.local/share/g".
std::filesystem::path defaultDocumentsPath(const char* xdgDataHome, const char* home,
                                           std::string_view appName) {
  // Relative values of XDG_DATA_HOME are invalid and must be ignored.
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / appName;
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / appName;
  return std::filesystem::temp_directory_path() / appName;
}

std::filesystem::path defaultDocumentsPath(std::string_view appName) {
  return defaultDocumentsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), appName);
}

DocumentsFolder::DocumentsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

bool DocumentsFolder::isPlainName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  // Refused anywhere in the name, so "a..b" is not plain either.
  if (name.find("..") != std::string_view::npos) return false;
  // The length 3 is given because the set contains a NUL, which would otherwise end it early.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DocumentsFolder::pathFor(std::string_view name) const {
  if (!isPlainName(name)) return std::nullopt;
  return folder_ / std::filesystem::path(name);
}

std::optional<std::string> DocumentsFolder::read(std::string_view name) const {
  const auto path = pathFor(name);
  if (!path) return std::nullopt;
  auto content = readRegularFile(*path, maxFileBytes);
  if (!content) return std::nullopt;
  return std::move(content).value();
}

bool DocumentsFolder::exists(std::string_view name) const {
  const auto path = pathFor(name);
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

Status DocumentsFolder::replace(std::string_view name, std::string_view content) const {
  const auto target = pathFor(name);
  if (!target) return failure("refused file name \"" + std::string(name) + "\": not a plain name");

  // In the same folder as the target, because rename cannot move a file across file systems.
  std::string temporary = (folder_ / temporaryPatternFor(name)).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failure(describeErrno("cannot create a temporary file in", folder_));

  auto fail = [&](const std::string& what, const std::filesystem::path& path) {
    // The message is built before the unlink, which may overwrite errno.
    Status failed = failure(describeErrno(what, path));
    ::unlink(temporary.c_str());
    return failed;
  };
  ::fchmod(fd, 0644);
  if (!writeAll(fd, content)) {
    // close may change errno, so it is kept aside for the message to give the reason of the failed
    // write.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("cannot write", *target);
  }
  // The content must be on disk before the rename; otherwise a crash could leave the new name on a
  // file with missing data.
  if (::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("cannot flush", *target);
  }
  if (::close(fd) != 0) return fail("cannot close", *target);
  if (::rename(temporary.c_str(), target->c_str()) != 0) return fail("cannot replace", *target);
  syncFolder(folder_);
  return {};
}

void DocumentsFolder::sweepLeftoverTemporaryFiles() const {
  const auto cutOff = std::filesystem::file_time_type::clock::now() - leftoverAge;
  std::error_code error;
  // The error-code forms make a missing or unreadable folder end the sweep instead of throwing.
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    const auto& entry = *it;
    std::error_code ignored;
    if (!isTemporaryName(entry.path().filename().string())) continue;
    // is_regular_file follows links, so a symbolic link has to be ruled out first.
    if (entry.is_symlink(ignored) || !entry.is_regular_file(ignored)) continue;
    if (entry.last_write_time(ignored) > cutOff) continue;
    // A file that cannot be removed stays for a later sweep.
    std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace tiltwick::engine
