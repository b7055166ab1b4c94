#pragma once
// The digest service: the MD5 message digest (RFC 1321) of a byte string, in its raw 16 bytes.
// Computed by nettle; nothing here hashes by hand.
#include <array>
#include <cstdint>
#include <string_view>

namespace tiltwick::libs {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest md5Digest(std::string_view bytes);

}  // namespace tiltwick::libs
