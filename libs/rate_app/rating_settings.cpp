/*
 * Holds one constant settings record per app, each built on the first call and returned by
 * reference, valid until static objects are destroyed at exit. Fields not named in an initializer
 * keep the defaults of the struct.
 */
#include "libs/rate_app/rating_settings.h"

#include "libs/app_identity.h"

namespace tiltwick::libs {

const RatingPromptSettings& thisAppRatingSettings() {
  static const RatingPromptSettings settings{
      .storeIds = {.appStoreId = "614083272",
                   .androidPackageName = kPackageIdentifier,
                   .nookEan = "2940147116832",
                   .supportedAndroidStores = {"google", "samsung", "amazon", "nook"}},
      .probeHost = "www.quillsend.com",
  };
  return settings;
}

const RatingPromptSettings& otherAppRatingSettings() {
  static const RatingPromptSettings settings{
      .storeIds = {.appStoreId = "583719264",
                   .androidPackageName = "com.quillsend.bumperbashfree",
                   .nookEan = "",
                   .supportedAndroidStores = {"google", "samsung", "amazon"}},
      .probeHost = "www.example.com",
      .probeOnAndroid = false,
  };
  return settings;
}

}  // namespace tiltwick::libs
