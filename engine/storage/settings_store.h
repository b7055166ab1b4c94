#pragma once
// A small key-value store kept as one JSON object in a file of the documents folder.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/device/log_line.h"
#include "engine/storage/documents_folder.h"

namespace tiltwick::engine {

class SettingsStore {
 public:
  static constexpr const char* defaultFileName = "settings.json";

  // Reads the file if there is one. A file that does not hold one flat JSON object of
  // booleans, numbers and strings, or is larger than the documents folder reads, is damaged:
  // one line in the log, the store starts empty, and open or set replaces it whole.
  SettingsStore(DocumentsFolder folder, LogLine log, std::string fileName = defaultFileName);

  // Adds each default whose key is missing, then writes the file whole. Keys already stored
  // keep their values. Defaults of an unsupported type are left out with the store's notice.
  Status open(const nlohmann::json& defaults);

  // Stores one value and rewrites the file whole. Booleans, finite numbers and strings are
  // stored; any other value is refused with the store's notice. False when refused or not
  // written.
  Status set(const std::string& key, const nlohmann::json& value);

  std::optional<nlohmann::json> get(const std::string& key) const;
  std::optional<bool> getBool(const std::string& key) const;
  std::optional<double> getNumber(const std::string& key) const;
  std::optional<std::string> getString(const std::string& key) const;

  const nlohmann::json& values() const { return values_; }
  const std::string& fileName() const { return fileName_; }
  // Each write of the file also goes to `trace` as "settings write".
  void traceWritesTo(LogLine trace) { trace_ = std::move(trace); }

  static bool isSupported(const nlohmann::json& value);
  // The notice printed for a value the store cannot hold.
  static std::string unsupportedTypeNotice(const std::string& key, const nlohmann::json& value);

 private:
  Status write();

  DocumentsFolder folder_;
  LogLine log_;
  std::string fileName_;
  nlohmann::json values_ = nlohmann::json::object();
  LogLine trace_;
};

}  // namespace tiltwick::engine
