#pragma once
// A rectangle of one colour over the whole bleed: the screens' black backdrops, covers and veils.
#include <string>

#include "engine/display/content_area.h"
#include "engine/display/shapes.h"

namespace tiltwick::screens {

inline engine::Rect* addBleedRect(engine::Group& group, std::string name, engine::Color fill) {
  auto* rect = group.add<engine::Rect>(engine::bleedArea.width, engine::bleedArea.height);
  rect->name = std::move(name);
  rect->fill = fill;
  rect->setPosition(engine::contentCentre.x, engine::contentCentre.y);
  return rect;
}

}  // namespace tiltwick::screens
