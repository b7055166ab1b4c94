#include "engine/storage/settings_store.h"

#include <cmath>

namespace tiltwick::engine {

SettingsStore::SettingsStore(DocumentsFolder folder, LogLine log, std::string fileName)
    : folder_(std::move(folder)), log_(std::move(log)), fileName_(std::move(fileName)) {
  const auto text = folder_.read(fileName_);
  if (!text) return;
  // No exceptions: a damaged file must never stop the start-up.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
  } else if (log_) {
    log_("settings file \"" + (folder_.path() / fileName_).string() +
         "\" holds no JSON object; it is replaced by the defaults");
  }
}

bool SettingsStore::isSupported(const nlohmann::json& value) {
  // JSON has no infinity or NaN: such a number would be written as null.
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  return value.is_boolean() || value.is_number() || value.is_string();
}

std::string SettingsStore::unsupportedTypeNotice(const std::string& key,
                                                 const nlohmann::json& value) {
  const std::string kind = value.is_number() ? "a number that is not finite"
                                             : std::string("a value of type ") + value.type_name();
  return "SettingsStore: \"" + key + "\" not saved: " + kind +
         " is not supported (use a boolean, a number or a string)";
}

Status SettingsStore::open(const nlohmann::json& defaults) {
  if (defaults.is_object()) {
    for (const auto& [key, value] : defaults.items()) {
      if (!isSupported(value)) {
        if (log_) log_(unsupportedTypeNotice(key, value));
        continue;
      }
      if (!values_.contains(key)) values_[key] = value;
    }
  }
  return write();
}

Status SettingsStore::set(const std::string& key, const nlohmann::json& value) {
  if (!isSupported(value)) {
    const std::string notice = unsupportedTypeNotice(key, value);
    if (log_) log_(notice);
    return failure(notice);
  }
  values_[key] = value;
  return write();
}

std::optional<nlohmann::json> SettingsStore::get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return *found;
}

std::optional<bool> SettingsStore::getBool(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end() || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

std::optional<double> SettingsStore::getNumber(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

std::optional<std::string> SettingsStore::getString(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

Status SettingsStore::write() {
  // Replace rather than throw on a string that is not valid UTF-8.
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  Status written = folder_.replace(fileName_, text + "\n");
  if (!written && log_) log_("settings not saved: " + written.error());
  return written;
}

}  // namespace tiltwick::engine
