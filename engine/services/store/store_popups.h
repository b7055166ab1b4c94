#pragma once
// The platform's store popups: the product page of an app and the rating page of this app.
// A desktop has no app store, so the latest requests are recorded for the game's tests and
// nothing is opened.
#include <string>
#include <vector>

#include "engine/device/log_line.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

struct StoreIds {
  std::string appStoreId{};
  std::string androidPackageName{};
  std::string nookEan{};  // empty when the caller passes none
  std::vector<std::string> supportedAndroidStores{};
  bool operator==(const StoreIds&) const = default;
};

enum class StorePage { product, rating };

struct StoreRequest {
  StorePage page = StorePage::product;
  StoreIds ids{};
  bool operator==(const StoreRequest&) const = default;
};

class StorePopups {
 public:
  virtual ~StorePopups() = default;
  virtual void showProductPage(const StoreIds& ids);
  virtual void showRatingPage(const StoreIds& ids);

  // The latest requests (see RecentRecord), oldest first.
  const std::vector<StoreRequest>& requests() const { return requests_.latest(); }
  // Each request also goes to `trace`: "store rating", or "store product" followed by the
  // identifiers given (Nook EAN, App Store id, Android package name), one space apart.
  void traceTo(LogLine trace) { trace_ = std::move(trace); }

 private:
  RecentRecord<StoreRequest> requests_;
  LogLine trace_;
};

}  // namespace tiltwick::engine
