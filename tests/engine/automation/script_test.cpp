/*
 * Feeds script text and argument lists to their parsers and compares the fields, or the exact
 * error text, that come back. Both parsers return a result holding either a value or an error, so
 * most tests check ok() before they read one. Some rules are checked on both sides: at most
 * 100000000 frames, and quoted input that is escaped. The help text is searched for pieces, so its
 * wording elsewhere can change freely.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/command_line.h"
#include "engine/automation/script.h"

namespace tiltwick::engine {
namespace {

TEST(Script, ParsesEveryCommandSkippingCommentsAndBlankLines) {
  auto parsed = parseScript(
      "# a launch\n"
      "scene first\n"
      "\n"
      "down 1 561 765   # grab the plunger\n"
      "move 1 561.5 850\n"
      "up 1 561 850\n"
      "tap 90 919\n"
      "wait 30\n"
      "shot out/launch.png\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].text, "first");
  EXPECT_EQ(c[1].kind, ScriptCommand::Kind::down);
  EXPECT_EQ(c[1].line, 4);
  // Coordinates may have a fraction; 561.5 is exact in a float, so it can be compared with ==.
  EXPECT_EQ(c[2].point.x, 561.5f);
  EXPECT_EQ(c[4].kind, ScriptCommand::Kind::tap);
  EXPECT_EQ(c[5].frames, 30);
  EXPECT_EQ(c[6].text, "out/launch.png");
}

// The number of words is judged apart from their content: "down 1 2" has two values where three
// are needed and gets the expected form, while "move x 1 2" has enough words but one that cannot
// be read, and gets "bad number".
TEST(Script, ErrorsNameTheirLine) {
  // Size matters in two ways. 100000001 is a readable number over the limit, so the error names
  // the limit; twenty nines do not fit even 64 bits and are a bad number. Likewise 1e39 is beyond
  // the largest float, about 3.4e38, and is refused like inf.
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"wait 3\njump 1 2\n", "line 2: unknown command 'jump'"},
      {"down 1 2\n", "line 1: expected 'down ID X Y'"},
      {"wait many\n", "line 1: bad number in 'wait N'"},
      {"wait -1\n", "line 1: bad number in 'wait N'"},
      {"\n\ntap 1 2 3\n", "line 3: expected 'tap X Y'"},
      {"move x 1 2\n", "line 1: bad number in 'move ID X Y'"},
      // Numbers that are not finite would leave touches nowhere on the screen.
      {"tap nan 2\n", "line 1: bad number in 'tap X Y'"},
      {"wait 1\ndown 1 561 inf\n", "line 2: bad number in 'down ID X Y'"},
      {"move 1 -infinity 5\n", "line 1: bad number in 'move ID X Y'"},
      {"up 1 3 1e39\n", "line 1: bad number in 'up ID X Y'"},
      {"tap NAN(0x1) 4\n", "line 1: bad number in 'tap X Y'"},
      {"wait 100000001\n", "line 1: wait takes at most 100000000 frames"},
      {"wait 99999999999999999999\n", "line 1: bad number in 'wait N'"},
      // What a script says is shown escaped, never passed to the terminal.
      {"\x1b[2J\x1b]0;title\x07 1\n", "line 1: unknown command '\\x1b[2J\\x1b]0;title\\x07'"},
      {"answer\n", "line 1: expected 'answer N'"},
      {"answer -1\n", "line 1: bad number in 'answer N'"},
      {"answer yes\n", "line 1: bad number in 'answer N'"},
  };
  for (const auto& c : cases) {
    auto parsed = parseScript(c.source);
    ASSERT_FALSE(parsed.ok()) << c.source;
    EXPECT_EQ(parsed.error(), c.error);
  }
}

TEST(Script, AHugeWordIsCutInItsError) {
  auto parsed = parseScript("wait 1\n" + std::string(5 * 1024 * 1024, 'w') + " 1\n");
  ASSERT_FALSE(parsed.ok());
  const std::string& error = parsed.error();
  // rfind with position 0 tests only the beginning of the text, so this means "starts with".
  EXPECT_EQ(error.rfind("line 2: unknown command 'www", 0), 0u) << error.substr(0, 80);
  EXPECT_LT(error.size(), 200u);
}

TEST(Script, AnswersNameTheButtonOrZeroForAClose) {
  auto parsed = parseScript("answer 3\nanswer 0 # closed\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::answer);
  // 0 is a valid answer, unlike -1, which is refused as a bad number above. The comment behind the
  // second answer is dropped.
  EXPECT_EQ(c[0].button, 3);
  EXPECT_EQ(c[1].button, 0);
}

TEST(CommandLine, ServiceFlagsChooseTheStandInsAnswers) {
  // An empty list is valid and yields the defaults, which a run without these flags depends on:
  // ads that fill, no network and no trace.
  const CommandLine none = parseCommandLine({}).value();
  EXPECT_EQ(none.ads, AdOutcome::fill);
  EXPECT_FALSE(none.networkOnline);
  EXPECT_FALSE(none.trace);

  auto ok = parseCommandLine({"--ads", "silent", "--network", "online", "--trace"});
  ASSERT_TRUE(ok.ok()) << ok.error();
  const auto& cl = ok.value();
  EXPECT_EQ(cl.ads, AdOutcome::silent);
  EXPECT_EQ(cl.networkOnline, true);
  EXPECT_TRUE(cl.trace);
  // The result is a temporary that lives until the end of the statement, long enough to read one
  // field through ->.
  EXPECT_EQ(parseCommandLine({"--ads", "fail"})->ads, AdOutcome::fail);
  EXPECT_EQ(parseCommandLine({"--network", "offline"})->networkOnline, false);

  // An empty value counts as a missing one: --network "" gets "needs a value", not a complaint
  // about ''.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--ads", "sometimes"}, "--ads needs fill, fail or silent, not 'sometimes'"},
      {{"--network", "up"}, "--network needs online or offline, not 'up'"},
      {{"--ads"}, "--ads needs a value"},
      {{"--network", ""}, "--network needs a value"},
  };
  for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error(), c.error);

  const std::string help = usage("tiltwick");
  for (const char* named : {"--ads fill|fail|silent", "--network online|offline", "--trace", "answer N",
                            "scene NAME, ad load, ad show, ad hidden, alert TITLE",
                            "store rating, store product IDS, settings write",
                            // what goes out of a window: the probe's connection, nothing more
                            "the probe opens a real TCP connection", "requests are recorded, not sent"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named;
  }
}

TEST(CommandLine, ParsesFlagsAndRejectsBadOnes) {
  auto ok = parseCommandLine({"--headless", "--scene", "seventh", "--frames", "90", "--screenshot",
                              "out.png", "--documents", "/tmp/docs"});
  ASSERT_TRUE(ok.ok()) << ok.error();
  const auto& cl = ok.value();
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(*cl.scene, "seventh");
  EXPECT_EQ(*cl.frames, 90);
  EXPECT_EQ(cl.screenshot->string(), "out.png");

  EXPECT_EQ(parseCommandLine({"--frames", "ten"}).error(),
            "--frames needs a whole number of frames, not 'ten'");
  // The flag is the last argument, so there is nothing after it to take as its value.
  EXPECT_EQ(parseCommandLine({"--scene"}).error(), "--scene needs a value");
  EXPECT_EQ(parseCommandLine({"--fly"}).error(), "unknown argument '--fly' (try --help)");
}

// Without this rule "--scene --trace" would ask for a scene called --trace and quietly lose the
// trace. A value that begins with two dashes is therefore refused for each of these flags, with
// the same words even where the value is no file.
TEST(CommandLine, AFlagIsNeverTakenForTheValueOfTheFlagBefore) {
  for (const char* flag : {"--scene", "--screenshot", "--script", "--documents", "--assets", "--frames",
                           "--seed", "--renderer", "--window", "--start-up", "--ads", "--network"}) {
    SCOPED_TRACE(flag);
    const auto parsed = parseCommandLine({"--headless", flag, "--trace"});
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error(), std::string(flag) + " needs a value, not the flag '--trace'"
                                                  " (write ./--trace for a file of that name)");
  }
  // The error quotes the value twice, and both places must be escaped.
  EXPECT_EQ(parseCommandLine({"--documents", "--x\x1b"}).error(),
            "--documents needs a value, not the flag '--x\\x1b' (write ./--x\\x1b for a file of that name)");

  const auto files = parseCommandLine({"--screenshot", "./--trace", "--documents", "./-docs", "--script", "-s"});
  ASSERT_TRUE(files.ok()) << files.error();
  EXPECT_EQ(files->screenshot->string(), "./--trace");
  EXPECT_EQ(files->documents->string(), "./-docs");
  EXPECT_EQ(files->script->string(), "-s");  // one dash is no flag of ours
  // "./--trace" was taken as the screenshot's path and did not also switch the trace on.
  EXPECT_FALSE(files->trace);
}

// 4294967295 is the largest 32-bit value. One more must be refused rather than wrap round to 0,
// and -1 must not turn into 4294967295.
TEST(CommandLine, TheSeedIsAWholeNumberThatFitsThirtyTwoBits) {
  const struct {
    const char* value;
    std::optional<std::uint32_t> seed;  // none: refused
  } cases[] = {
      {"0", 0u}, {"7", 7u}, {"4294967295", 4294967295u},
      {"4294967296", std::nullopt}, {"-1", std::nullopt}, {"7x", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = parseCommandLine({"--headless", "--seed", c.value});
    // An expected seed doubles as the expectation that the value parses at all; the seed is read
    // only when there is one.
    ASSERT_EQ(parsed.ok(), c.seed.has_value()) << "'" << c.value << "'";
    if (c.seed) {
      EXPECT_EQ(parsed->seed, c.seed) << c.value;
    }
  }
  // Left empty rather than 0, since 0 is a seed one can ask for.
  EXPECT_FALSE(parseCommandLine({"--headless"})->seed);  // the run chooses
}

TEST(CommandLine, EscapesWhatItQuotesAndBoundsFrames) {
  EXPECT_EQ(parseCommandLine({"--fly\x1b[31m"}).error(), "unknown argument '--fly\\x1b[31m' (try --help)");
  EXPECT_EQ(parseCommandLine({"--frames", "100000000"})->frames, 100000000);
  EXPECT_EQ(parseCommandLine({"--frames", "100000001"}).error(),
            "--frames takes at most 100000000 frames");
  EXPECT_EQ(parseCommandLine({"--frames", "-1"}).error(),
            "--frames needs a whole number of frames, not '-1'");
  // The script's `wait` takes the same highest value as --frames, so the limit itself is tried
  // here and one more in ErrorsNameTheirLine.
  const auto longest = parseScript("wait 100000000\n");
  ASSERT_TRUE(longest.ok()) << longest.error();
  EXPECT_EQ(longest.value()[0].frames, 100000000);
}

TEST(CommandLine, AWindowSizeIsWidthByHeightInPixels) {
  const auto ok = parseCommandLine({"--headless", "--window", "1400x1000"});
  ASSERT_TRUE(ok.ok()) << ok.error();
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ok->window, (std::pair{1400, 1000}));
  // 0x1000 is a width of zero here, not a hexadecimal number. 9000x10 is well formed and positive,
  // so it is refused for its size alone.
  for (const char* bad : {"1400", "1400x", "x1000", "0x1000", "1400x0", "-5x10", "1400x1000x2", "9000x10", "axb"}) {
    SCOPED_TRACE(bad);
    const auto parsed = parseCommandLine({"--window", bad});
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("--window needs WIDTHxHEIGHT"), std::string::npos);
  }
}

TEST(CommandLine, AnotherStartUpIsChosenByNameAndListedWhenTheGameHasOne) {
  EXPECT_FALSE(parseCommandLine({"--headless"})->startUp.has_value());
  // The parser is given no list of start-ups and takes the name as it comes; only the help text
  // depends on which ones the game has.
  EXPECT_EQ(parseCommandLine({"--start-up", "second"})->startUp, "second");
  EXPECT_EQ(parseCommandLine({"--start-up"}).error(), "--start-up needs a value");
  const std::string listed = usage("tiltwick", {{"second", "for the other network"}});
  EXPECT_NE(listed.find("--start-up NAME"), std::string::npos);
  EXPECT_NE(listed.find("second  for the other network"), std::string::npos);
  EXPECT_EQ(usage("tiltwick").find("--start-up"), std::string::npos);
}

TEST(CommandLine, HelpListsTheScenesItIsGivenInLinesThatFit) {
  // Thirty names of 22 characters make 660 before any separators, so the list has to be broken
  // over several lines to keep each within 100.
  const std::vector<std::string> scenes(30, "scene-with-a-long-name");
  const std::string help = usage("tiltwick", {}, scenes);
  EXPECT_NE(help.find("--scene NAME          enter scene NAME first, one of:\n"), std::string::npos) << help;
  std::size_t listed = 0;
  // Each search starts one past the last find; starting at the same place would find the same name
  // for ever.
  for (std::size_t at = help.find("scene-with"); at != std::string::npos; at = help.find("scene-with", at + 1)) ++listed;
  EXPECT_EQ(listed, scenes.size());
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
  EXPECT_NE(help.find("scene-with-a-long-name\n  --frames N"), std::string::npos) << "no comma after the last";
  // With no scenes given, the line ends there instead of announcing an empty list.
  EXPECT_NE(usage("tiltwick").find("enter scene NAME first\n"), std::string::npos);
}

}  // namespace
}  // namespace tiltwick::engine
