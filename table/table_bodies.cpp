#include "table/table_bodies.h"

#include "engine/render/letterbox.h"

namespace tiltwick::table {

using namespace engine;
using physics::BodyType;

namespace {

struct LetterboxFill {
  const char* file;
  float width, height, x, y;
};

// The bleed's four strips beyond the content, so the letterbox bars are filled.
constexpr float kContentRight = contentArea.x + contentArea.width;
constexpr float kContentBottom = contentArea.y + contentArea.height;
constexpr float kBleedRight = bleedArea.x + bleedArea.width;
constexpr float kBleedBottom = bleedArea.y + bleedArea.height;
constexpr LetterboxFill kLetterboxFills[] = {
    {"background-extra-top.png", bleedArea.width, contentArea.y - bleedArea.y, contentCentre.x,
     (bleedArea.y + contentArea.y) / 2},
    {"background-extra-bottom.png", bleedArea.width, kBleedBottom - kContentBottom, contentCentre.x,
     (kContentBottom + kBleedBottom) / 2},
    {"background-extra-left.png", contentArea.x - bleedArea.x, bleedArea.height,
     (bleedArea.x + contentArea.x) / 2, contentCentre.y},
    {"background-extra-right.png", kBleedRight - kContentRight, bleedArea.height,
     (kContentRight + kBleedRight) / 2, contentCentre.y},
};

Image& addImage(Group& group, const char* file, float width, float height, float x, float y) {
  auto* image = group.add<Image>(file, width, height);
  image->setPosition(x, y);
  return *image;
}

void addStaticOutline(PhysicsWorld& world, DisplayObject& object, const physics::Fixtures& fixtures) {
  physics::BodyDef def;
  def.type = BodyType::staticBody;
  def.fixtures = fixtures;
  world.addBody(object, def);
}

}  // namespace

void buildTableBackdrop(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world,
                        const shapedefs::ShapeTable& shapes) {
  bodies.background = levelGroup.add<Rect>(contentArea.width, contentArea.height);
  bodies.background->name = "background";
  bodies.background->fill = {120, 200, 255, 255};
  bodies.background->setPosition(contentCentre.x, contentCentre.y);

  for (std::size_t i = 0; i < std::size(kLetterboxFills); ++i) {
    const LetterboxFill& fill = kLetterboxFills[i];
    bodies.letterboxFills[i] = &addImage(levelGroup, fill.file, fill.width, fill.height, fill.x, fill.y);
  }

  bodies.frontArt = &addImage(levelGroup, "pinball-front-4.png", contentArea.width, contentArea.height,
                              contentCentre.x, contentCentre.y);
  bodies.frontArt->name = "tableFront";
  addStaticOutline(world, *bodies.frontArt, shapes.get("main-shape-1"));

  bodies.leftWallPiece = &addImage(levelGroup, "left-bumper.png", 130, 570, 123, 608);
  bodies.leftWallPiece->name = "leftBumper";
  addStaticOutline(world, *bodies.leftWallPiece, shapes.get("left-bumper"));
}

void buildDecoration(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world,
                     const shapedefs::ShapeTable& shapes, const DecorationLook& look) {
  bodies.decoration = &addImage(levelGroup, look.file, look.width, look.height, look.x, look.y);
  bodies.decoration->name = "object";
  addStaticOutline(world, *bodies.decoration, shapes.get(look.shape));
  // Turned once the body exists, so the outline turns with the picture.
  bodies.decoration->setRotation(look.rotation);
}

void buildBall(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world, const shapedefs::ShapeTable& shapes) {
  bodies.ball = &addImage(levelGroup, "ball-1.png", 44, 44, kBallStartX, kBallStartY);
  physics::BodyDef def;
  def.type = BodyType::dynamicBody;
  def.fixtures = shapes.get("ball-1");
  def.bullet = true;
  def.allowSleep = false;
  world.addBody(*bodies.ball, def);
}

void buildFadeCurtain(TableBodies& bodies, Group& levelGroup) {
  bodies.fadeCurtain = levelGroup.add<Rect>(bleedArea.width, bleedArea.height);
  bodies.fadeCurtain->name = "fadeCurtain";
  bodies.fadeCurtain->fill = {0, 0, 0, 255};
  bodies.fadeCurtain->setPosition(contentCentre.x, contentCentre.y);
  bodies.fadeCurtain->setVisible(false);
}

void buildDrainSensors(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world) {
  bodies.drainSensor = &makeSensor(levelGroup, world, "scoreSensor1", 190, 5, 295, 1007.5f);
  bodies.trailStopAboveDrain = &makeSensor(levelGroup, world, "clearParticlesSensor", 190, 5, 295, 982.5f);
  bodies.trailStopInLeftLane = &makeSensor(levelGroup, world, "clearParticlesSensor", 50, 5, 45, 802.5f);
}

Rect& makeSensor(Group& levelGroup, PhysicsWorld& world, const char* name, float width, float height,
                 float centreX, float centreY) {
  auto* sensor = levelGroup.add<Rect>(width, height);
  sensor->name = name;
  sensor->fill = {200, 0, 0, 0};
  sensor->setPosition(centreX, centreY);
  physics::BodyDef def;
  def.type = BodyType::staticBody;
  def.sensor = true;
  world.addBody(*sensor, def);
  return *sensor;
}

}  // namespace tiltwick::table
