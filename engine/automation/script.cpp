/*
 * Turns script text into a list of commands, at most one per line, and gives up at the first line
 * that is wrong. A table maps each command word to its kind, its argument count and the form
 * quoted in errors. The parser checks the count against that table before it reads arguments by
 * index, then converts them according to the kind. loadScript puts a size-limited file read in
 * front of this and the file's name before its errors.
 */
#include "engine/automation/script.h"

#include <map>
#include <sstream>

#include "engine/automation/number_words.h"
#include "engine/device/printable_text.h"
#include "engine/storage/regular_file.h"

namespace tiltwick::engine {
namespace {

using Kind = ScriptCommand::Kind;

struct Shape {
  Kind kind;
  std::size_t arguments;
  const char* form;
};

const std::map<std::string, Shape>& commandShapes() {
  static const std::map<std::string, Shape> shapes = {
      {"scene", {Kind::scene, 1, "scene NAME"}},   {"down", {Kind::down, 3, "down ID X Y"}},
      {"move", {Kind::move, 3, "move ID X Y"}},    {"up", {Kind::up, 3, "up ID X Y"}},
      {"tap", {Kind::tap, 2, "tap X Y"}},          {"wait", {Kind::wait, 1, "wait N"}},
      {"shot", {Kind::shot, 1, "shot FILE"}},      {"answer", {Kind::answer, 1, "answer N"}},
  };
  return shapes;
}

}  // namespace

Result<std::vector<ScriptCommand>> parseScript(const std::string& source) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(source);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Without a '#', find returns npos and substr keeps the whole line.
    const std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank and comment-only lines are skipped after being counted, so line numbers in errors
    // match the file.
    if (w.empty()) continue;

    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    auto shape = commandShapes().find(w[0]);
    if (shape == commandShapes().end())
      return failure(where + "unknown command '" + printable(w[0]) + "'");
    // w[0] is the command word: "tap 10 20" gives three words and two arguments. The indexing in
    // the switch relies on this check.
    if (w.size() - 1 != shape->second.arguments)
      return failure(where + "expected '" + shape->second.form + "'");

    ScriptCommand c;
    c.kind = shape->second.kind;
    c.line = lineNumber;
    bool ok = true;
    switch (c.kind) {
      case Kind::scene:
      // The text is a single word, since a name containing a space already failed the count.
      case Kind::shot: c.text = w[1]; break;
      case Kind::wait: ok = parseNumber(w[1], c.frames) && c.frames >= 0; break;
      case Kind::answer: ok = parseNumber(w[1], c.button) && c.button >= 0; break;
      case Kind::tap: ok = parseNumber(w[1], c.point.x) && parseNumber(w[2], c.point.y); break;
      case Kind::down:
      case Kind::move:
      case Kind::up:
        ok = parseNumber(w[1], c.touchId) && parseNumber(w[2], c.point.x) &&
             parseNumber(w[3], c.point.y);
        break;
    }
    if (!ok) return failure(where + "bad number in '" + shape->second.form + "'");
    // Only wait sets frames; for other kinds it is still 0 and passes.
    if (c.frames > maxRunFrames)
      return failure(where + "wait takes at most " + std::to_string(maxRunFrames) + " frames");
    commands.push_back(c);
  }
  return commands;
}

Result<std::vector<ScriptCommand>> loadScript(const std::filesystem::path& file) {
  const std::string name = printable(file.string());
  const auto text = readRegularFile(file, maxScriptBytes);
  if (!text) return failure("cannot read script " + name + ": " + text.error());
  auto commands = parseScript(*text);
  if (!commands) return failure(name + ": " + commands.error());
  return commands;
}

}  // namespace tiltwick::engine
