#include "libs/common/table_copies.h"

namespace tiltwick::libs::common {

namespace {

// The tables being copied on the way down from the source, each with its copy: only a table met
// again inside itself is shared, as a cycle; a table met again elsewhere gets a copy of its own.
using CopiesUnderway = std::map<const Table*, TableRef>;

TableRef copyOf(const TableRef& source, CopiesUnderway& underway);

void copyEntriesDeep(const Table& source, Table& destination, CopiesUnderway& underway) {
  // Read from a snapshot: the destination may be the source itself or a table inside it.
  const std::map<Key, Value> entries = source.entries;
  for (const auto& [key, value] : entries) {
    const TableRef table = tableIn(value);
    destination.entries[key] = table ? Value(copyOf(table, underway)) : value;
  }
}

TableRef copyOf(const TableRef& source, CopiesUnderway& underway) {
  if (auto cycle = underway.find(source.get()); cycle != underway.end()) return cycle->second;
  TableRef copy = makeTable();
  underway.emplace(source.get(), copy);
  copyEntriesDeep(*source, *copy, underway);
  underway.erase(source.get());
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
  CopiesUnderway underway{{source.get(), destination}};
  copyEntriesDeep(*source, *destination, underway);
  return destination;
}

}  // namespace tiltwick::libs::common
