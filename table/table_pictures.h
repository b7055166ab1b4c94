#pragma once
// Every picture a table shows, hidden ones and the effects' particles included, so that they can
// be decoded before the table is entered without building it.
#include <string>
#include <vector>

#include "table/table_variant.h"

namespace tiltwick::table {

std::vector<std::string> tablePictureFiles(const TableVariant& variant);

}  // namespace tiltwick::table
