#pragma once
// Finds a sound's file in the asset folder, with the error both backends report.
#include <filesystem>
#include <string>

#include "engine/base/result.h"

namespace tiltwick::engine {

// The file's path when it names a regular file inside assetDir; otherwise the reason, naming the
// file and the folder searched.
Result<std::filesystem::path> findSoundFile(const std::filesystem::path& assetDir,
                                            const std::string& fileName);

inline float clampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // NaN counts as silent
  return volume > 1.0f ? 1.0f : volume;
}

}  // namespace tiltwick::engine
