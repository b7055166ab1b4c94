/*
 * Feeds short inputs to md5Digest and compares the raw bytes it returns, turned into hex text,
 * with known MD5 digests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "libs/portable_random/md5_digest.h"

namespace tiltwick::libs {
namespace {

// Writes two lowercase hex digits per byte, padded with a zero, so 16 bytes give 32 characters and
// 0x0c becomes "0c".
std::string hexOf(const Md5Digest& digest) {
  std::string text;
  // Two digits and the terminating zero that snprintf adds.
  char pair[3];
  for (std::uint8_t byte : digest) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

TEST(Md5Digest, GivesTheRawDigestOfTheRfcTestSuite) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},  // bytes, not a C string
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(hexOf(md5Digest(bytes)), expected) << bytes;
}

}  // namespace
}  // namespace tiltwick::libs
