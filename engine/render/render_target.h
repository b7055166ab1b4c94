#pragma once
// Where the display tree is drawn: a window, or an offscreen picture for headless runs.
#include <vector>

#include "engine/display/display_object.h"
#include "engine/render/asset_library.h"
#include "engine/render/letterbox.h"

namespace tiltwick::engine {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;

  // Draws the tree over `clear` wherever the target shows it; a window then shows it.
  virtual void drawFrame(const Group& root, Color clear) = 0;
  // The content area's place in the target's pixels as it stands now.
  virtual Letterbox letterbox() const = 0;
  // A point in window coordinates (as SDL reports the mouse) to content points.
  virtual Point windowToContent(float x, float y) const = 0;

  virtual AssetLibrary& assets() = 0;
  const std::vector<MissingAsset>& missingAssets() { return assets().missingAssets(); }
};

}  // namespace tiltwick::engine
