/*
 * Vets the name as text before touching the disk, then looks for the file under the asset folder.
 */
#include "engine/audio/sound_file.h"

namespace tiltwick::engine {

Result<std::filesystem::path> findSoundFile(const std::filesystem::path& assetDir,
                                            const std::string& fileName) {
  const std::filesystem::path name(fileName);
  bool climbs = false;
  // One ".." part is enough: "a/../b.wav" is refused, while "a..b.wav" is a single part and
  // passes.
  for (const auto& part : name) climbs = climbs || part == "..";
  if (fileName.empty() || name.is_absolute() || climbs) {
    return failure("sound file name \"" + fileName + "\" is refused: it must lie inside the folder \"" +
                   assetDir.string() + "\"");
  }
  const std::filesystem::path path = assetDir / name;
  // With an error_code a failed lookup does not throw; it counts as not found.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    return failure("sound file \"" + fileName + "\" not found in folder \"" + assetDir.string() + "\"");
  }
  return path;
}

}  // namespace tiltwick::engine
