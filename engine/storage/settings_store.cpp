#include "engine/storage/settings_store.h"

#include <cmath>

namespace tiltwick::engine {

namespace {

// Reads one flat JSON object of booleans, numbers and strings, and stops at the first thing
// that is not: a nested object or array, a null, a number beyond a double. Nothing deep is ever
// built, so a file nested a million levels costs neither the stack nor the disk.
class FlatObjectReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  nlohmann::json values = nlohmann::json::object();

  bool null() override { return false; }
  bool boolean(bool value) override { return store(value); }
  bool number_integer(number_integer_t value) override { return store(value); }
  bool number_unsigned(number_unsigned_t value) override { return store(value); }
  bool number_float(number_float_t value, const string_t&) override {
    return std::isfinite(value) && store(value);
  }
  bool string(string_t& value) override { return store(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return !opened_ && (opened_ = true); }
  bool key(string_t& name) override {
    key_ = name;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return false; }
  bool end_array() override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool store(nlohmann::json value) {
    if (!opened_) return false;  // a bare value is not an object
    values[key_] = std::move(value);
    return true;
  }
  bool opened_ = false;
  std::string key_;
};

std::optional<nlohmann::json> parseFlatObject(const std::string& text) {
  FlatObjectReader reader;
  if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.values);
}

}  // namespace

SettingsStore::SettingsStore(DocumentsFolder folder, LogLine log, std::string fileName)
    : folder_(std::move(folder)), log_(std::move(log)), fileName_(std::move(fileName)) {
  const auto text = folder_.read(fileName_);
  // A file that is there but cannot be read whole is as damaged as one that does not parse.
  if (!text && !folder_.exists(fileName_)) return;
  // No exceptions: a damaged file must never stop the start-up.
  if (auto parsed = text ? parseFlatObject(*text) : std::nullopt) {
    values_ = std::move(*parsed);
  } else if (log_) {
    log_("settings file \"" + (folder_.path() / fileName_).string() +
         "\" is damaged (not one flat JSON object of booleans, numbers and strings, or larger "
         "than " + std::to_string(DocumentsFolder::maxFileBytes) + " bytes); it is replaced by the defaults");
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
  if (written && trace_) trace_("settings write");
  return written;
}

}  // namespace tiltwick::engine
