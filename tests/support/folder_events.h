#pragma once
// What a folder saw happen to its files, in order: the names renamed into it, and the names written
// in place (opened for writing and closed). A save that replaces its file atomically shows as a
// rename of the file's name and no write under that name.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tiltwick::testing {

class FolderEvents {
 public:
  explicit FolderEvents(const std::filesystem::path& folder)
      : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ >= 0 && ::inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
      ::close(watch_);
      watch_ = -1;
    }
  }
  ~FolderEvents() {
    if (watch_ >= 0) ::close(watch_);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  bool watching() const { return watch_ >= 0; }

  // Reads what happened since the last call; renamedInto and writtenInPlace then hold it all.
  void collect() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; watch_ >= 0 && (got = ::read(watch_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        (event->mask & IN_MOVED_TO ? renamedInto : writtenInPlace).emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  std::vector<std::string> renamedInto;
  std::vector<std::string> writtenInPlace;

 private:
  int watch_;
};

}  // namespace tiltwick::testing
