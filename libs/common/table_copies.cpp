#include "libs/common/table_copies.h"

namespace tiltwick::libs::common {

namespace {

using CopiesMade = std::map<const Table*, TableRef>;

TableRef copyOf(const TableRef& source, CopiesMade& copies);

void copyEntriesDeep(const Table& source, Table& destination, CopiesMade& copies) {
  // Read from a snapshot: the destination may be the source itself or a table inside it.
  const std::map<Key, Value> entries = source.entries;
  for (const auto& [key, value] : entries) {
    const TableRef table = tableIn(value);
    destination.entries[key] = table ? Value(copyOf(table, copies)) : value;
  }
}

TableRef copyOf(const TableRef& source, CopiesMade& copies) {
  if (auto known = copies.find(source.get()); known != copies.end()) return known->second;
  TableRef copy = makeTable();
  copies.emplace(source.get(), copy);
  copyEntriesDeep(*source, *copy, copies);
  return copy;
}

}  // namespace

TableRef shallowCopy(const TableRef& source, TableRef destination) {
  if (!destination) destination = makeTable();
  if (!source) return destination;
  const std::map<Key, Value> entries = source->entries;
  for (const auto& [key, value] : entries) destination->entries[key] = value;
  return destination;
}

TableRef deepCopy(const TableRef& source, TableRef destination) {
  if (!destination) destination = makeTable();
  if (!source) return destination;
  // A cycle back to the source leads to the destination, its copy.
  CopiesMade copies{{source.get(), destination}};
  copyEntriesDeep(*source, *destination, copies);
  return destination;
}

}  // namespace tiltwick::libs::common
