#include "engine/storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tiltwick::engine {

namespace {

// Closes the descriptor on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

Result<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // Non-blocking, so opening a pipe with no writer does not hang; the type is checked on the
  // open descriptor, so the file cannot be swapped between the check and the read.
  const OpenFile in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) {
    const int error = errno;
    return failure(error == ENOENT ? "no such file" : std::strerror(error));
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) return failure(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return failure("not a regular file");
  const auto tooLarge = [&] { return failure("larger than " + std::to_string(maxBytes) + " bytes"); };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return failure(std::strerror(errno));
    }
    if (got == 0) break;
    // A file still growing is judged by what is read, not by what fstat said.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

}  // namespace tiltwick::engine
