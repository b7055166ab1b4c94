// The files forge writes into the build's asset folder, read back without any drawing library:
// each listed file is there, pictures have the proportions they are drawn at, sounds are short
// mono 16-bit PCM at 44.1 kHz that start and end in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/forge/asset_list.h"

namespace {

using tiltwick::forge::AssetEntry;
using tiltwick::forge::AssetKind;
using tiltwick::forge::kAssets;
using tiltwick::forge::kPixelsPerPoint;

// The entry's name may hold a sub-folder, as "images/button-3.png" does, and it is appended whole
// beneath the asset folder.
std::filesystem::path assetPath(const AssetEntry& entry) {
  return std::filesystem::path(TILTWICK_ASSET_DIR) / std::string(entry.file);
}

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they index into it.
std::vector<unsigned char> readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller must make sure that at + 3 is inside the vector. Each byte is widened before the
// shift because a plain byte would be promoted to signed int, too small for 0x80 or more shifted
// by 24. The bytes 00 00 04 B0 give 1200.
std::uint32_t bigEndian32(const std::vector<unsigned char>& b, size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The same rules as bigEndian32, lowest byte first, as RIFF stores its numbers: 44 AC 00 00 gives
// 44100.
std::uint32_t littleEndian32(const std::vector<unsigned char>& b, size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t littleEndian16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct PixelSize {
  std::uint32_t width = 0, height = 0;
};

// Width and height from the IHDR chunk, which a PNG must put first.
std::optional<PixelSize> readPngSize(const std::filesystem::path& file) {
  // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then width
  // and height. Cutting the buffer to gcount makes a missing or short file fail the size test
  // below.
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b(24);
  in.read(reinterpret_cast<char*>(b.data()), 24);
  b.resize(static_cast<size_t>(in.gcount()));
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return std::nullopt;
  if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
  return PixelSize{bigEndian32(b, 16), bigEndian32(b, 20)};
}

// The samples are decoded as 16-bit whatever bitsPerSample says, so they mean something only once
// format, channels and bit depth have been checked.
struct Wav {
  std::uint16_t format = 0, channels = 0, bitsPerSample = 0;
  std::uint32_t sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks for "fmt " and "data"; nothing when the file is not a WAV.
std::optional<Wav> readWav(const std::filesystem::path& file) {
  const std::vector<unsigned char> b = readAll(file);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  Wav wav;
  bool haveFormat = false, haveData = false;
  // Each turn needs a full 8-byte chunk header; fewer bytes left over at the end are ignored.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const std::uint32_t size = littleEndian32(b, at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file holds rejects the whole file instead of
    // yielding a shortened sound.
    if (body + size > b.size()) return std::nullopt;
    // The last field read ends at byte 15 of the body, hence the minimum of 16. A shorter chunk is
    // stepped over and leaves haveFormat unset.
    if (tag == "fmt " && size >= 16) {
      wav.format = littleEndian16(b, body);
      wav.channels = littleEndian16(b, body + 2);
      wav.sampleRate = littleEndian32(b, body + 4);
      wav.bitsPerSample = littleEndian16(b, body + 14);
      haveFormat = true;
    } else if (tag == "data") {
      // Stops before a lone last byte, so a 5-byte body gives two samples.
      for (size_t i = body; i + 1 < body + size; i += 2)
        wav.samples.push_back(static_cast<std::int16_t>(littleEndian16(b, i)));
      haveData = true;
    }
    // RIFF pads odd chunks to an even length without counting the pad byte: a size of 5 moves on
    // by 6.
    at = body + size + (size % 2);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wav;
}

// Works in int because the magnitude of -32768 does not fit in 16 bits. No samples give 0.
int peakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(ForgeAssetList, NamesAreUniqueAndEveryPaletteIdHasAPicture) {
  std::set<std::string> names;
  // insert reports false in second when the name is already in the set, which is how a duplicate
  // row shows up.
  for (const AssetEntry& e : kAssets) EXPECT_TRUE(names.insert(std::string(e.file)).second) << e.file;
  for (int id = 1; id <= 27; ++id) EXPECT_TRUE(names.count("block" + std::to_string(id) + ".png")) << "block " << id;
  EXPECT_TRUE(names.count("block31.png"));
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(names.count("soundfx_hit_0" + std::to_string(k) + ".wav")) << "hit " << k;
  EXPECT_TRUE(names.count("DroidSans-Bold.ttf"));
}

TEST(ForgeAssets, EveryListedFileIsInTheAssetFolder) {
  for (const AssetEntry& e : kAssets)
    EXPECT_TRUE(std::filesystem::is_regular_file(assetPath(e)))
        << "\"" << e.file << "\" missing from folder \"" << TILTWICK_ASSET_DIR << "\"";
}

TEST(ForgeAssets, PicturesHaveTheProportionsTheyAreDrawnAt) {
  for (const AssetEntry& e : kAssets) {
    if (e.kind != AssetKind::image) continue;
    SCOPED_TRACE(std::string(e.file));
    const auto size = readPngSize(assetPath(e));
    // Zero sizes must stop here, since with both at 0 the cross-multiplied comparison below would
    // hold for any picture.
    if (!size || e.widthPt <= 0 || e.heightPt <= 0) {
      ADD_FAILURE() << "not a PNG, or listed without a size";
      continue;
    }
    // Drawn at its point size or at twice that, so that it scales to its box without distortion.
    EXPECT_EQ(std::uint64_t{size->width} * static_cast<std::uint64_t>(e.heightPt),
              std::uint64_t{size->height} * static_cast<std::uint64_t>(e.widthPt));
    // Checking the width is enough, as the comparison above ties the height to it: 600 x 1024
    // points allows 600 x 1024 or 1200 x 2048 pixels.
    EXPECT_TRUE(size->width == static_cast<std::uint32_t>(e.widthPt) ||
                size->width == static_cast<std::uint32_t>(e.widthPt * kPixelsPerPoint))
        << size->width << " px for " << e.widthPt << " points";
  }
}

TEST(ForgeAssets, SoundsAreShortMonoPcmThatStartAndEndInSilence) {
  for (const AssetEntry& e : kAssets) {
    if (e.kind != AssetKind::sound) continue;
    SCOPED_TRACE(std::string(e.file));
    const auto wav = readWav(assetPath(e));
    if (!wav) {
      ADD_FAILURE() << "not a WAV file";
      continue;
    }
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 44100u);
    EXPECT_EQ(wav->bitsPerSample, 16);
    // 441 samples are 10 ms at 44,100 a second. Leaving here also keeps front() and back() below
    // from being called on an empty vector.
    if (wav->samples.size() < 441) {
      ADD_FAILURE() << "shorter than 10 ms";
      continue;
    }
    EXPECT_LT(wav->samples.size(), 3u * 44100) << "longer than 3 s";
    // No click at either end: the first and last samples sit within 1 % of full scale of zero.
    EXPECT_LT(std::abs(static_cast<int>(wav->samples.front())), 328);
    EXPECT_LT(std::abs(static_cast<int>(wav->samples.back())), 328);
    const int peak = peakOf(wav->samples);
    // The integer division gives 6553, so the loudest sample must reach at least 6554.
    EXPECT_GT(peak, 32767 / 5) << "too quiet to hear";
    // A sample at full scale of either sign fails, because peakOf returns 32767 or 32768 for it.
    EXPECT_LT(peak, 32767) << "clipped";
  }
}

TEST(ForgeAssets, HitSoundsGrowSofterFromHardestToSoftest) {
  // Starts at the largest value peakOf can return, so the first hit passes unless it reaches
  // -32768. Equal peaks fail too.
  int previous = 32768;
  for (int k = 1; k <= 5; ++k) {
    const std::string name = "soundfx_hit_0" + std::to_string(k) + ".wav";
    const auto wav = readWav(std::filesystem::path(TILTWICK_ASSET_DIR) / name);
    ASSERT_TRUE(wav) << name;
    const int peak = peakOf(wav->samples);
    EXPECT_LT(peak, previous) << name << " is not softer than the hit before it";
    previous = peak;
  }
}

TEST(ForgeAssets, FontIsATrueTypeFace) {
  const std::vector<unsigned char> b = readAll(std::filesystem::path(TILTWICK_ASSET_DIR) / "DroidSans-Bold.ttf");
  // Stops the test here if the file is missing or tiny, because bigEndian32 reads four bytes
  // unchecked.
  ASSERT_GE(b.size(), 4u);
  const std::uint32_t tag = bigEndian32(b, 0);
  EXPECT_TRUE(tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x4F54544Fu /* OTTO */);
}

}  // namespace
