/*
 * Puts a PNG in place of a file without ever leaving a half-written one under its name. The
 * picture is encoded into a temporary neighbour, pushed to disk, closed, and only then renamed, so
 * the old file stands until the last step. After the temporary exists, every failure goes through
 * `fail`, which closes what is open and removes it.
 */
#include "engine/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tiltwick::engine {

Status replaceWithPng(SDL_Surface* picture, const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status looks at a link itself, not at its target; a missing file passes and is created
  // by the rename.
  const auto standing = std::filesystem::symlink_status(file, ec);
  if (std::filesystem::exists(standing) && !std::filesystem::is_regular_file(standing)) {
    return failure("something that is not a regular file stands there; it is left alone");
  }
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) {
    return failure("no such folder");
  }

  // Created with O_EXCL by mkstemp, so the temporary file is ours and no link planted there.
  std::string name = ".";
  name.append(file.filename().string()).append(".XXXXXX");
  std::string temporary = (folder / name).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    return failure(std::string("cannot make a temporary file: ") + std::strerror(errno));
  }
  ::fchmod(fd, 0644);
  FILE* out = ::fdopen(fd, "wb");
  bool closed = false;  // the descriptor, once fclose has run whatever it returned
  // SDL_FALSE keeps `out` ours: closing the stream leaves it open for the checked fclose.
  SDL_RWops* stream = out ? SDL_RWFromFP(out, SDL_FALSE) : nullptr;
  const auto fail = [&](std::string why) -> Status {
    if (stream) SDL_RWclose(stream);
    if (!closed) out ? std::fclose(out) : ::close(fd);
    ::unlink(temporary.c_str());
    return failure(std::move(why));
  };
  if (!stream) return fail(std::string("cannot write: ") + SDL_GetError());
  if (IMG_SavePNG_RW(picture, stream, 0) != 0) return fail(IMG_GetError());
  // fflush must come first, as fsync cannot reach bytes still in stdio's buffer.
  if (std::fflush(out) != 0 || ::fsync(fd) != 0)
    return fail(std::string("cannot flush: ") + std::strerror(errno));
  SDL_RWclose(stream);
  stream = nullptr;
  closed = true;
  if (std::fclose(out) != 0) return fail(std::string("cannot close: ") + std::strerror(errno));
  if (::rename(temporary.c_str(), file.c_str()) != 0)
    return fail(std::string("cannot replace: ") + std::strerror(errno));
  return {};
}

}  // namespace tiltwick::engine
