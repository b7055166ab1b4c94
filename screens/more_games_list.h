#pragma once
// The maker's other apps on the more-games screen, top banner first, with the identifiers each
// store knows them by. Settings: change a row here to promote another app.
#include <array>
#include <string_view>

namespace tiltwick::screens {

struct PromotedApp {
  std::string_view bannerPicture;  // drawn 600 × 90
  std::string_view nookEan;        // 13 digits
  std::string_view appStoreId;     // 9 digits
  std::string_view androidPackageName;
};

inline constexpr std::array<PromotedApp, 10> moreGamesList{{
    {"banner-marbledrift-600x85.png", "2940147100013", "612400101", "com.quillsend.marbledrift"},
    {"banner-kitehop-600x85.png", "2940147100020", "612400102", "com.quillsend.kitehop"},
    {"banner-tidepool-600x85.png", "2940147100037", "612400103", "com.quillsend.tidepool"},
    {"banner-bricktower-600x85.png", "2940147100044", "612400104", "com.quillsend.bricktower"},
    {"banner-lanternmaze-600x85.png", "2940147100051", "612400105", "com.quillsend.lanternmaze"},
    {"banner-orbitdash-600x85.png", "2940147100068", "612400106", "com.quillsend.orbitdash"},
    {"banner-pebblegolf-600x85.png", "2940147100075", "612400107", "com.quillsend.pebblegolf"},
    {"banner-frostrally-600x85.png", "2940147100082", "612400108", "com.quillsend.frostrally"},
    {"banner-cometcatch-600x85.png", "2940147100099", "612400109", "com.quillsend.cometcatch"},
    {"banner-gardentiles-600x85.png", "2940147100105", "612400110", "com.quillsend.gardentiles"},
}};

// The Android stores the product page may open, in the order they are offered.
inline constexpr std::array<std::string_view, 4> kMoreGamesStores{"amazon", "samsung", "google", "nook"};

}  // namespace tiltwick::screens
