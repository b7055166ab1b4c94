/*
 * Turns the argument list into options in one pass, stopping at the first error, and checks the
 * two required paths at the end. `error` is written only when nothing is returned.
 */
#include "tools/forge/cli_options.h"

namespace tiltwick::forge {

// The header's extern declaration gives this constant external linkage. The text is separate from
// the parser, so a new option must be added to both.
const char* const kUsage =
    "usage: forge --out DIR --font FILE.ttf [options]\n"
    "  --out DIR              write every image, sound and the font into DIR\n"
    "  --font FILE.ttf        the face that texts are drawn in and that the game loads\n"
    "  --contact-sheet FILE   also write one PNG showing every image with its name\n"
    "  --preview FILE         also write four screens composed from the pictures: table, editor,\n"
    "                         menu overlay, title\n"
    "  --preview-outlines     draw the collision outlines over the preview\n"
    "  --asset-notes FILE     also write the asset list as a Markdown table\n";

std::optional<CliOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CliOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--preview-outlines") {
      options.previewOutlines = true;
      continue;
    }
    // A new option with a value must be named here and in the chain below, whose last branch takes
    // whatever is left as the asset notes.
    const bool takesValue = flag == "--out" || flag == "--font" || flag == "--contact-sheet" ||
                            flag == "--preview" || flag == "--asset-notes";
    if (!takesValue) {
      error = "unknown option \"" + flag + "\"";
      return std::nullopt;
    }
    // Refusing empty values lets an empty path mean "not given" in the final check.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = "option " + flag + " needs a value";
      return std::nullopt;
    }
    // Steps past the value so the loop does not read it as a flag. A repeated option overwrites
    // the earlier value.
    const std::filesystem::path value = args[++i];
    if (flag == "--out") options.out = value;
    else if (flag == "--font") options.font = value;
    else if (flag == "--contact-sheet") options.contactSheet = value;
    else if (flag == "--preview") options.preview = value;
    else options.assetNotes = value;
  }
  if (options.out.empty()) error = "--out is required";
  else if (options.font.empty()) error = "--font is required";
  else return options;
  return std::nullopt;
}

}  // namespace tiltwick::forge
