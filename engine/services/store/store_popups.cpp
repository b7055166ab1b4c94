/*
 * Records store requests and traces them as single lines.
 */
#include "engine/services/store/store_popups.h"

namespace tiltwick::engine {

void StorePopups::showProductPage(const StoreIds& ids) {
  requests_.add({StorePage::product, ids});
  if (!trace_) return;
  std::string line = "store product";
  // An empty identifier is skipped together with its space: appStoreId "42" alone gives "store
  // product 42".
  for (const std::string* id : {&ids.nookEan, &ids.appStoreId, &ids.androidPackageName}) {
    if (!id->empty()) line += " " + *id;
  }
  trace_(line);
}

void StorePopups::showRatingPage(const StoreIds& ids) {
  requests_.add({StorePage::rating, ids});
  if (trace_) trace_("store rating");
}

}  // namespace tiltwick::engine
