#pragma once
// The application's configuration, read before the start-up runs: the engine is built for this
// content area and frame rate, and the executable reports this name and version.
#include "engine/display/content_area.h"
#include "engine/timing/frame_rate.h"
#include "libs/app_identity.h"

namespace tiltwick::screens {

struct AppConfig {
  const char* name;
  const char* version;
  const char* packageIdentifier;  // the Android package name of this app (a setting)
  const char* buildMode;
  float contentWidth, contentHeight;  // letterboxed: scaled whole into the screen
  int framesPerSecond;
};

inline constexpr AppConfig kAppConfig{"Tiltwick", "1.2", libs::kPackageIdentifier, "release", 600, 1024, 30};

static_assert(engine::contentArea.width == kAppConfig.contentWidth &&
                  engine::contentArea.height == kAppConfig.contentHeight,
              "the engine lays scenes out in the configured content area");
static_assert(engine::framesPerSecond == kAppConfig.framesPerSecond, "frame-counted delays assume this rate");

}  // namespace tiltwick::screens
