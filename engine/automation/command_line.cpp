/*
 * Turns the program's arguments into a CommandLine and builds the --help text. Parsing walks the
 * words once from left to right, a flag with a value also taking the word after it, and stops at
 * the first failure, so no half-filled result gets out. A repeated flag overwrites its earlier
 * value. Each word is judged alone here: whether flags fit together, or a named scene or file
 * exists, is for the caller to check.
 */
#include "engine/automation/command_line.h"

#include <charconv>

#include "engine/automation/number_words.h"
#include "engine/device/printable_text.h"

namespace tiltwick::engine {
namespace {

// The two flags that script the stand-in services; a failure names the choices.
Status parseServiceChoice(const std::string& flag, const std::string& v, CommandLine& cl) {
  // Any flag but --ads is treated as --network, so the caller must pass only these two.
  if (flag == "--ads") {
    if (v == "fill") cl.ads = AdOutcome::fill;
    else if (v == "fail") cl.ads = AdOutcome::fail;
    else if (v == "silent") cl.ads = AdOutcome::silent;
    else return failure("--ads needs fill, fail or silent, not '" + v + "'");
  } else {
    if (v == "online") cl.networkOnline = true;
    else if (v == "offline") cl.networkOnline = false;
    else return failure("--network needs online or offline, not '" + v + "'");
  }
  return {};
}

}  // namespace

Result<CommandLine> parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // The word after the flag; a flag there means the value was left out (./-name reaches such a file).
    auto value = [&]() -> Result<std::string> {
      // An empty word counts as missing, so --scene followed by "" fails just as a final --scene
      // does.
      if (i + 1 >= args.size() || args[i + 1].empty()) return failure(flag + " needs a value");
      // Moves i onto the value, and the loop's own ++i then steps to the next flag. A second call
      // for the same flag would swallow another word.
      const std::string& v = args[++i];
      // A single dash is let through, apart from -h: in "--seed -5" the value passes here and
      // fails later, when the unsigned parse meets the minus sign.
      if (v.rfind("--", 0) == 0 || v == "-h") {
        const std::string shown = printable(v);
        return failure(flag + " needs a value, not the flag '" + shown + "' (write ./" + shown +
                       " for a file of that name)");
      }
      return v;
    };
    if (flag == "--headless") {
      cl.headless = true;
    } else if (flag == "--simulator") {
      cl.simulator = true;
    } else if (flag == "--help" || flag == "-h") {
      cl.help = true;
    } else if (flag == "--version") {
      cl.version = true;
    } else if (flag == "--trace") {
      cl.trace = true;
    } else if (flag == "--ads" || flag == "--network") {
      auto v = value();
      if (!v) return failure(v.error());
      if (Status chosen = parseServiceChoice(flag, *v, cl); !chosen) return failure(chosen.error());
    } else if (flag == "--scene" || flag == "--screenshot" || flag == "--script" ||
               flag == "--documents" || flag == "--assets" || flag == "--frames" || flag == "--seed" ||
               flag == "--renderer" || flag == "--window" || flag == "--start-up") {
      // Read once for the whole group. A flag added to the condition above also needs its own
      // branch below, or its value would be taken and silently dropped.
      auto v = value();
      if (!v) return failure(v.error());
      if (flag == "--scene") cl.scene = *v;
      if (flag == "--screenshot") cl.screenshot = *v;
      if (flag == "--script") cl.script = *v;
      if (flag == "--documents") cl.documents = *v;
      if (flag == "--assets") cl.assets = *v;
      if (flag == "--start-up") cl.startUp = *v;
      if (flag == "--renderer") {
        const auto choice = parseRendererChoice(*v);
        if (!choice) return failure("--renderer needs software, gpu or auto, not '" + *v + "'");
        cl.renderer = *choice;
      }
      if (flag == "--window") {
        int width = 0, height = 0;
        const char* begin = v->data();
        const char* endOfAll = v->data() + v->size();
        // Stops at the first character that is not part of the number: for "640x480" width becomes
        // 640 and mid points at the x.
        auto [mid, ec1] = std::from_chars(begin, endOfAll, width);
        // mid is compared with the end before it is read, so a bare "640" is refused without
        // looking past the text.
        bool ok = ec1 == std::errc{} && mid < endOfAll && *mid == 'x';
        if (ok) {
          // The height must use up the rest: "640x480px" stops at the p, short of the end, and is
          // refused.
          auto [end, ec2] = std::from_chars(mid + 1, endOfAll, height);
          ok = ec2 == std::errc{} && end == endOfAll;
        }
        // from_chars accepts a minus sign for an int, so "-5x10" parses well and is turned down
        // only by this range check.
        if (!ok || width < 1 || height < 1 || width > 8192 || height > 8192)
          return failure("--window needs WIDTHxHEIGHT in pixels (1 to 8192 each), not '" + *v + "'");
        cl.window = std::pair{width, height};
      }
      if (flag == "--frames") {
        long n = 0;
        if (!parseNumber(*v, n) || n < 0)
          return failure("--frames needs a whole number of frames, not '" + printable(*v) + "'");
        // Tested apart from the syntax, so a proper number that is too large is answered with the
        // limit.
        if (n > maxRunFrames)
          return failure("--frames takes at most " + std::to_string(maxRunFrames) + " frames");
        // Zero is stored as a value, which differs from leaving the flag out: "--frames 0" still
        // makes the caller insist on --headless.
        cl.frames = n;
      }
      if (flag == "--seed") {
        std::uint32_t seed = 0;
        // A number past the 32-bit range is reported as an error and does not wrap round; the test
        // of end refuses a tail, as in "12a".
        auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        if (ec != std::errc{} || end != v->data() + v->size())
          return failure("--seed needs a whole number from 0 to 4294967295, not '" + *v + "'");
        cl.seed = seed;
      }
    } else {
      // Bare words end up here too, since there are no positional arguments.
      return failure("unknown argument '" + printable(flag) + "' (try --help)");
    }
  }
  return cl;
}

namespace {

std::string startUpLines(const std::vector<StartUpChoice>& startUps) {
  // With no start-ups to choose from, --help leaves the flag out altogether.
  if (startUps.empty()) return "";
  std::string lines =
      "  --start-up NAME       run another start-up in place of the game's own (not by default):\n";
  for (const StartUpChoice& choice : startUps) lines += "                          " + choice.name + "  " + choice.summary + "\n";
  return lines;
}

// The names after one another, as many to a line as fit in 100 columns.
std::string sceneLines(const std::vector<std::string>& scenes) {
  constexpr std::size_t kWidth = 100;
  // Two columns deeper than the descriptions in the usage text, which begin after 24.
  const std::string indent(26, ' ');
  std::string lines;
  std::string line;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The comma is part of the item, so it counts towards the width and is not parted from its
    // name at a line break.
    const std::string item = scenes[i] + (i + 1 < scenes.size() ? "," : "");
    // The 1 is the space between names: with 90 columns used, an item of 9 makes exactly 100 and
    // stays, while one of 10 starts a new line. An empty line takes its item whatever the length,
    // so an overlong name does not leave a blank line before it.
    if (!line.empty() && line.size() + 1 + item.size() > kWidth) {
      lines += line + "\n";
      line.clear();
    }
    line += line.empty() ? indent + item : " " + item;
  }
  // The loop closes a line only when the next item does not fit, so the last one is added here. An
  // empty list gives empty text.
  return line.empty() ? lines : lines + line + "\n";
}

}  // namespace

std::string usage(const std::string& program, const std::vector<StartUpChoice>& startUps,
                  const std::vector<std::string>& scenes) {
  // Neighbouring literals join before any + is applied, so a computed piece needs a + on both
  // sides. Without scenes the --scene line just ends, and sceneLines adds nothing after it.
  return "Usage: " + program + " [options]\n"
         "  (no options)          play in a window\n"
         "  --headless            run without a window or sound\n"
         "  --scene NAME          enter scene NAME first" + std::string(scenes.empty() ? "\n" : ", one of:\n") +
         sceneLines(scenes) +
         "  --frames N            run N frames, then stop (headless)\n"
         "  --screenshot FILE     write a PNG of the view when the run ends\n"
         "  --window WxH          headless: draw what a window of W × H pixels shows, letterboxed\n"
         "  --script FILE         run a script of touches, waits and screenshots\n"
         "  --seed N              seed every random draw with N (a window seeds from the clock,\n"
         "                        a headless run from a fixed default), so runs can be repeated\n"
         "  --documents DIR       keep saved files in DIR\n"
         "  --assets DIR          load images, sounds and fonts from DIR\n"
         "  --renderer NAME       draw the window with software (our compositor), gpu (SDL's\n"
         "                        accelerated renderer) or auto (software unless a graphics\n"
         "                        card draws; the default)\n"
         "  --simulator           report the environment as \"simulator\"\n"
         "  --ads fill|fail|silent  how the stand-in ad networks answer each load or show\n"
         "                        (default fill)\n"
         "  --network online|offline  what the reachability probe answers (default offline\n"
         "                        headless); in a window the probe opens a real TCP connection\n"
         "                        and closes it, and that is all that goes out: ad, store and\n"
         "                        game-network requests are recorded, not sent\n"
         "  --trace               one line on standard error per scene entered and service call:\n"
         "                        scene NAME, ad load, ad show, ad hidden, alert TITLE,\n"
         "                        store rating, store product IDS, settings write,\n"
         "                        generic ad show, generic ad hide, generic ad end\n"
         + startUpLines(startUps) +
         "  --version             print the name and version\n"
         "  --help                print this text\n"
         "\n"
         "Script commands, one a line, '#' starts a comment, points in content coordinates:\n"
         "  scene NAME | down ID X Y | move ID X Y | up ID X Y | tap X Y | wait N | shot FILE\n"
         "  answer N   the next alert is answered with button N (0: closed without a button);\n"
         "             a number that names none of its buttons stops the run with an error\n";
}

}  // namespace tiltwick::engine
