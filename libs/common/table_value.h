#pragma once
// A small dynamic value for the table copies: nothing, a number, a text, a boolean, or a table
// held by reference. Two values that hold the same table share it, as keys and as values.
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace tiltwick::libs::common {

struct Table;
using TableRef = std::shared_ptr<Table>;

// Tables as keys compare by identity.
using Key = std::variant<double, std::string, bool, TableRef>;
using Value = std::variant<std::monostate, double, std::string, bool, TableRef>;

struct Table {
  std::map<Key, Value> entries;

  // A table that holds itself keeps itself alive: clear() breaks such a cycle.
  void clear() { entries.clear(); }
  const Value* find(const Key& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
  }
};

inline TableRef makeTable() { return std::make_shared<Table>(); }

inline TableRef tableIn(const Value& value) {
  const auto* table = std::get_if<TableRef>(&value);
  return table ? *table : nullptr;
}

}  // namespace tiltwick::libs::common
