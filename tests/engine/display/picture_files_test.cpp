/*
 * Builds small display trees and compares the picture files that pictureFilesIn collects from
 * them. Files come in the order the walk first meets them, each once, and the object the walk
 * starts from is included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/particles/particle_emitter.h"

namespace tiltwick::engine {
namespace {

using Files = std::vector<std::string>;

TEST(PictureFilesIn, FindsEveryImageAndSheetDownTheTreeHiddenOnesToo) {
  Group root;
  root.add<Rect>(10.0f, 10.0f);
  root.add<Circle>(5.0f);
  root.add<Text>("score", "DroidSans-Bold", 20.0f);
  root.add<Image>("back.png", 100.0f, 100.0f);
  Group* menu = root.add<Group>();
  menu->setVisible(false);
  Group* panel = menu->add<Group>();
  // Transparent, and inside a hidden menu: neither keeps its file off the list.
  panel->add<Image>("menu-panel.png", 50.0f, 50.0f)->setAlpha(0);
  const ImageSheet sheet{"lights.png", 20, 10, {{0, 0, 10, 10, 0, 0, 10, 10}}};
  // Frames are numbered from 1, so this is the sheet's only frame.
  Sprite* light = panel->add<Sprite>(sheet, 1);
  light->setVisible(false);
  root.add<Image>("back.png", 10.0f, 10.0f);  // listed once however often it is used

  // The second back.png adds nothing, and the first keeps its place at the head.
  EXPECT_EQ(pictureFilesIn(root), (Files{"back.png", "menu-panel.png", "lights.png"}));
  EXPECT_EQ(pictureFilesIn(*panel), (Files{"menu-panel.png", "lights.png"}));
  EXPECT_EQ(pictureFilesIn(*light), (Files{"lights.png"}));
}

TEST(PictureFilesIn, ShapesTextAndFramelessSpritesNameNothing) {
  Group root;
  root.add<Rect>(10.0f, 10.0f);
  root.add<Circle>(5.0f);
  root.add<Text>("score", "DroidSans-Bold", 20.0f);
  root.add<Group>()->add<Group>();
  const ImageSheet sheet{"lights.png", 20, 10, {{0, 0, 10, 10, 0, 0, 10, 10}}};
  root.add<Sprite>(sheet, 2);  // off the sheet: draws nothing
  // 0 lies before the first frame, just as 2 lies past the last, so neither sprite names the
  // sheet.
  root.add<Sprite>(sheet, 0);
  EXPECT_TRUE(pictureFilesIn(root).empty());
}

TEST(PictureFilesIn, EmittersNameTheirParticlesPictures) {
  auto stars = std::make_shared<ParticleParams>(), discs = std::make_shared<ParticleParams>();
  stars->image = "stars.png";
  Group root;
  ParticleEmitter* emitter = root.add<ParticleEmitter>(true, false);
  emitter->attach(stars, {10, 1000, 0});
  emitter->attach(discs, {10, 1000, 0});  // no picture: drawn as discs
  // No frame has been run, so the name comes from the attached settings and not from particles in
  // flight.
  EXPECT_EQ(pictureFilesIn(root), (Files{"stars.png"}));
}

}  // namespace
}  // namespace tiltwick::engine
