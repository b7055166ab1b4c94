#pragma once
// The five apps of the maker's that the earlier title screen's panel promotes, row 1 first: the
// first five of the more-games list, with the advert and the icon the panel shows. Settings:
// change a row here to promote another app.
#include <array>
#include <string_view>

#include "screens/more_games_list.h"

namespace tiltwick::screens {

struct PromotionRow {
  std::string_view appStoreId;
  std::string_view androidPackageName;
  std::string_view advertPicture;  // drawn 600 × 315
  std::string_view iconPicture;    // drawn 72 × 72
};

inline constexpr std::array<PromotionRow, 5> promotionList{{
    {moreGamesList[0].appStoreId, moreGamesList[0].androidPackageName, "app-ads-popup/advert-marbledrift.png",
     "app-ads-popup/icon-marbledrift.png"},
    {moreGamesList[1].appStoreId, moreGamesList[1].androidPackageName, "app-ads-popup/advert-kitehop.png",
     "app-ads-popup/icon-kitehop.png"},
    {moreGamesList[2].appStoreId, moreGamesList[2].androidPackageName, "app-ads-popup/advert-tidepool.png",
     "app-ads-popup/icon-tidepool.png"},
    {moreGamesList[3].appStoreId, moreGamesList[3].androidPackageName, "app-ads-popup/advert-bricktower.png",
     "app-ads-popup/icon-bricktower.png"},
    {moreGamesList[4].appStoreId, moreGamesList[4].androidPackageName, "app-ads-popup/advert-lanternmaze.png",
     "app-ads-popup/icon-lanternmaze.png"},
}};

// The Android stores the panel's product page may open, in the order they are offered (no Nook).
inline constexpr std::array<std::string_view, 3> kPromotionStores{"amazon", "samsung", "google"};

}  // namespace tiltwick::screens
