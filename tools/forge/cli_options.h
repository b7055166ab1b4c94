#pragma once
// forge's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tiltwick::forge {

struct CliOptions {
  std::filesystem::path out;
  std::filesystem::path font;
  std::optional<std::filesystem::path> contactSheet;
  std::optional<std::filesystem::path> preview;
  bool previewOutlines = false;
  std::optional<std::filesystem::path> assetNotes;
};

// Reads the arguments after the program name; on a bad command line returns nothing and puts
// the reason in `error`.
std::optional<CliOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace tiltwick::forge
