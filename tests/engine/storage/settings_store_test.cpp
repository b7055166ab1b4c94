/*
 * Checks a key-value store that keeps its values as one JSON object in a DocumentsFolder file. A
 * test plants file content if it needs any, builds a store with makeStore(), calls open() with
 * defaults, and then compares the getters, the JSON read back from disk and the collected log
 * lines. Content has to be planted before the store is built, because the stored values are
 * already visible before open(), which adds missing defaults and saves. Comparing memory, disk and
 * log separately shows when one of them goes astray.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/storage/temp_folder.h"

namespace tiltwick::engine {
namespace {

using nlohmann::json;

const json startUpDefaults = {{"isSoundOn", true}, {"isMusicOn", true}, {"adCount", 1}};

class SettingsStoreTest : public ::testing::Test {
 protected:
  engine::TempFolder temp;
  DocumentsFolder docs{temp.path()};
  std::vector<std::string> logLines;

  SettingsStore makeStore() {
    // The callback captures the fixture, so a store made here must not outlive it. Each reported
    // line ends up in logLines.
    return SettingsStore(docs, [this](const std::string& line) { logLines.push_back(line); });
  }
  json storedFile() const {
    // With exceptions turned off, broken JSON parses to a discarded value, and a missing file
    // gives a null one. Neither equals an expected object, so the comparison fails with a message
    // instead of throwing.
    const auto text = docs.read(SettingsStore::defaultFileName);
    return text ? json::parse(*text, nullptr, false) : json();
  }
};

TEST_F(SettingsStoreTest, AMissingFileIsCreatedHoldingTheDefaults) {
  SettingsStore store = makeStore();
  EXPECT_TRUE(store.open(startUpDefaults));
  EXPECT_EQ(storedFile(), startUpDefaults);
  EXPECT_EQ(store.getBool("isSoundOn"), true);
  EXPECT_EQ(store.getNumber("adCount"), 1.0);
  // A first run without a file is normal and stays silent, unlike a damaged file, which is logged.
  EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, StoredValuesWinAndOnlyMissingKeysGetDefaults) {
  // The stored 7 competes with the default 1 for the same key, and "player" has no default at all;
  // both must survive open().
  ASSERT_TRUE(docs.replace(SettingsStore::defaultFileName, R"({"adCount": 7, "player": "Ana"})"));
  SettingsStore store = makeStore();
  (void)store.open(startUpDefaults);
  EXPECT_EQ(storedFile(),
            (json{{"adCount", 7}, {"player", "Ana"}, {"isSoundOn", true}, {"isMusicOn", true}}));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, EveryChangeRewritesTheFileForTheNextRun) {
  {
    // The inner block destroys this store before the next one is built, so the values can only
    // travel through the file.
    SettingsStore store = makeStore();
    (void)store.open(startUpDefaults);
    EXPECT_TRUE(store.set("isMusicOn", false));
    EXPECT_TRUE(store.set("volume", 0.25));
    EXPECT_TRUE(store.set("name", "Tiltwick"));
    // Read while the store is still alive: set() itself has to save, not the destructor.
    EXPECT_EQ(storedFile()["isMusicOn"], false);
  }
  SettingsStore nextRun = makeStore();
  (void)nextRun.open(startUpDefaults);
  EXPECT_EQ(nextRun.getBool("isMusicOn"), false);
  EXPECT_EQ(nextRun.getNumber("volume"), 0.25);
  EXPECT_EQ(nextRun.getString("name"), "Tiltwick");
  EXPECT_EQ(nextRun.getString("isMusicOn"), std::nullopt);  // asked as the wrong type
}

TEST_F(SettingsStoreTest, ADamagedFileIsReplacedByTheDefaultsWithOneLogLine) {
  // Covers text that breaks off, an empty file, text that is not JSON, and valid JSON whose top
  // level is an array, a number or a string rather than an object.
  const char* damaged[] = {"{\"isSoundOn\": tr", "", "[true, 1]", "42", "\"text\"", "\x89PNG\r\n"};
  for (const char* content : damaged) {
    SCOPED_TRACE(content);
    // Cleared for each case so that the count of one below belongs to this content alone.
    logLines.clear();
    ASSERT_TRUE(docs.replace(SettingsStore::defaultFileName, content));
    SettingsStore store = makeStore();
    EXPECT_TRUE(store.open(startUpDefaults));
    EXPECT_EQ(storedFile(), startUpDefaults);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(SettingsStore::defaultFileName), std::string::npos) << logLines[0];
  }
}

// The store holds a flat object of booleans, numbers and strings; any other shape was not
// written by it. Deep nesting used to load and then blow the stack (or the disk) on the first
// write, so such a file is damaged as a whole.
TEST_F(SettingsStoreTest, AnythingButAFlatObjectOfPlainValuesIsDamaged) {
  const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
  // The cases are well-formed JSON, so what condemns them is a value's type, depth or range, or
  // the file's size. 1e999 lies beyond the largest double, about 1.8e308.
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"nested object", R"({"isSoundOn": true, "more": {"a": 1}})"},
      {"nested array", R"({"adCount": 1, "list": [1, 2]})"},
      {"null value", R"({"isSoundOn": null})"},
      {"arrays ten thousand deep", "{\"a\": " + std::string(10'000, '[') + std::string(10'000, ']') + "}"},
      {"arrays far deeper", "{\"a\": " + deep + "}"},
      {"objects deep", [] {
         // Called on the spot to build the text: 100,000 openings of five characters, the value 1,
         // then as many closing braces, 600,001 bytes in all and correctly balanced.
         std::string text;
         for (int i = 0; i < 100'000; ++i) text += "{\"a\":";
         return text + "1" + std::string(100'000, '}');
       }()},
      {"larger than the cap", "{\"name\": \"" + std::string(DocumentsFolder::maxFileBytes, 'x') + "\"}"},
      {"a number beyond a double", R"({"adCount": 1e999})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logLines.clear();
    ASSERT_TRUE(docs.replace(SettingsStore::defaultFileName, c.content));
    SettingsStore store = makeStore();
    // Checked before open() adds defaults: a damaged file contributes nothing, not even its good
    // parts. In the first case "isSoundOn" is a plain boolean, yet it is dropped along with its
    // nested neighbour.
    EXPECT_EQ(store.values(), json::object());
    EXPECT_TRUE(store.open(startUpDefaults));
    EXPECT_EQ(storedFile(), startUpDefaults);
    // For the file over the cap, read() returns nullopt just as for a missing file, yet a log line
    // is expected here and none there. The store therefore has to tell the two apart.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(SettingsStore::defaultFileName), std::string::npos) << logLines[0];
  }
}

TEST_F(SettingsStoreTest, AFlatFileKeepsEveryPlainValue) {
  ASSERT_TRUE(docs.replace(SettingsStore::defaultFileName,
                           R"({"on": false, "count": -3, "big": 18446744073709551615,
                               "ratio": 0.5, "name": "Ana \u00e9", "on": true})"));
  SettingsStore store = makeStore();
  // "on" occurs twice in the file and the later true wins. The "big" value is the largest unsigned
  // 64-bit integer, which a signed one cannot hold, and the é is written as a JSON escape that the
  // parser has to decode.
  EXPECT_EQ(store.values(), (json{{"on", true}, {"count", -3}, {"big", 18446744073709551615u},
                                  {"ratio", 0.5}, {"name", "Ana \u00e9"}}));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, AnUnsupportedValueIsRefusedWithTheNotice) {
  SettingsStore store = makeStore();
  (void)store.open(startUpDefaults);
  const json before = storedFile();

  // NaN is a number in memory but has no JSON form, and the library writes it as null. Saved that
  // way, it would make the whole file count as damaged on the next load.
  for (const json& value : {json::array({1, 2}), json::object({{"a", 1}}), json(nullptr),
                            json(std::numeric_limits<double>::quiet_NaN())}) {
    SCOPED_TRACE(value.dump());
    logLines.clear();
    EXPECT_FALSE(store.set("highScores", value));
    EXPECT_EQ(logLines,
              std::vector<std::string>{SettingsStore::unsupportedTypeNotice("highScores", value)});
    // The refused value must not linger in memory either, where a later save would carry it to
    // disk.
    EXPECT_EQ(store.get("highScores"), std::nullopt);
    EXPECT_EQ(storedFile(), before);
  }
}

TEST_F(SettingsStoreTest, AnUnsupportedDefaultIsLeftOutAndTheRestStored) {
  SettingsStore store = makeStore();
  json defaults = startUpDefaults;
  // One bad default costs only its own key, and it is reported with the same notice that set()
  // uses.
  defaults["levels"] = json::array({1, 2, 3});
  (void)store.open(defaults);
  EXPECT_EQ(storedFile(), startUpDefaults);
  EXPECT_EQ(logLines, std::vector<std::string>{
                          SettingsStore::unsupportedTypeNotice("levels", defaults["levels"])});
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReportedAndTheStoreGoesOn) {
  // A folder under the file's name makes replace() fail, whatever rights the test runs with.
  std::filesystem::create_directory(docs.path() / SettingsStore::defaultFileName);
  SettingsStore store = makeStore();
  EXPECT_FALSE(store.open(startUpDefaults));
  // open() has returned false, but the defaults are still usable from memory; only their saving
  // failed.
  EXPECT_EQ(store.getBool("isSoundOn"), true);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("not saved"), std::string::npos) << logLines[0];
}

TEST_F(SettingsStoreTest, EveryWriteThatReachesTheFileIsTraced) {
  SettingsStore store = makeStore();
  std::vector<std::string> trace;
  // Attached before open() so that the write of the defaults is counted: one line for open(), one
  // for the accepted set(), none for the refused one.
  store.traceWritesTo([&](const std::string& line) { trace.push_back(line); });
  EXPECT_TRUE(store.open(startUpDefaults));
  EXPECT_TRUE(store.set("isSoundOn", false));
  EXPECT_FALSE(store.set("broken", json::array()));  // refused: nothing written
  EXPECT_EQ(trace, (std::vector<std::string>{"settings write", "settings write"}));
}

}  // namespace
}  // namespace tiltwick::engine
