#pragma once
// The platform's store popups: the product page of an app and the rating page of this app.
// A desktop has no app store, so each request is recorded for the game's tests and nothing
// is opened.
#include <string>
#include <vector>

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
  virtual void showProductPage(const StoreIds& ids) {
    requests_.push_back({StorePage::product, ids});
  }
  virtual void showRatingPage(const StoreIds& ids) {
    requests_.push_back({StorePage::rating, ids});
  }

  const std::vector<StoreRequest>& requests() const { return requests_; }

 private:
  std::vector<StoreRequest> requests_;
};

}  // namespace tiltwick::engine
