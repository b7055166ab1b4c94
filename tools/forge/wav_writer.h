#pragma once
// Writes mono 16-bit PCM WAV files at 44.1 kHz.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tiltwick::forge {

inline constexpr int kSampleRate = 44100;

// Throws std::runtime_error naming the file and its folder when it cannot be written.
void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples);

}  // namespace tiltwick::forge
