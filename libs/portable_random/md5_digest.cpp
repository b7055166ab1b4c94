/*
 * Wraps nettle's init, update and digest calls, which must run in that order, on a context local
 * to each call.
 */
#include "libs/portable_random/md5_digest.h"

#include <nettle/md5.h>

namespace tiltwick::libs {

Md5Digest md5Digest(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  Md5Digest digest{};
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace tiltwick::libs
