#pragma once
// Copies of one table's entries into another. Keys are never copied, only values: a key that is
// a table is shared. Entries of the destination under other keys stay; under the same key they
// are overwritten.
#include "libs/common/table_value.h"

namespace tiltwick::libs::common {

// Every entry of source stored into destination (a new table when none). Without a source the
// destination comes back unchanged (a new empty table when there was none either).
TableRef shallowCopy(const TableRef& source, TableRef destination = nullptr);

// As shallowCopy, but every value that is a table is replaced by a copy of its own, all the way
// down, also where the destination held a table under that key (no merging). A table held under
// two keys gives two copies; only a cycle is copied once, so a table that holds itself gives a
// destination that holds the destination.
TableRef deepCopy(const TableRef& source, TableRef destination = nullptr);

}  // namespace tiltwick::libs::common
