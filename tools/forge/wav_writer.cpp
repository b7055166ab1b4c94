/*
 * Builds a complete mono 16-bit WAV file in memory, a 44-byte header and then the samples, and
 * writes it in one go. The helpers split numbers by shifting, lowest byte first, so the result is
 * little-endian on any machine.
 */
#include "tools/forge/wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tiltwick::forge {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Takes exactly four characters and no terminator, hence the space in "fmt ".
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts what follows this field: 1000 samples make 2000 data bytes, 2036 here and a file of
  // 2044.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that could not be opened also ends up here, since writing to a failed stream does
  // nothing.
  if (!stream)
    throw std::runtime_error("cannot write \"" + file.filename().string() + "\" into folder \"" +
                             file.parent_path().string() + "\"");
}

}  // namespace tiltwick::forge
