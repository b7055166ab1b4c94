/*
 * Builds the table's fixed pieces, the ball and the unseen sensors into one display group, and
 * gives a physics body to those that take part in contacts. Each builder fills its own fields of
 * the caller's TableBodies and reads none set by another. Outlines come from the shape table by
 * name, and a name it lacks throws out of the builder.
 */
#include "table/table_bodies.h"

#include "engine/display/content_area.h"
#include "libs/playfield_backdrop.h"

namespace tiltwick::table {

using namespace engine;
using physics::BodyType;

namespace {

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
  bodies.background->fill = libs::kSkyColor;
  bodies.background->setPosition(contentCentre.x, contentCentre.y);

  // The bleed's strips beyond the content, so the letterbox bars are filled.
  for (std::size_t i = 0; i < libs::kBleedPictures.size(); ++i) {
    const auto& [file, area] = libs::kBleedPictures[i];
    const Point centre = centreOf(area);
    // The area is given as a rectangle while pictures are placed by their centre, hence centreOf.
    // letterboxFills has four slots, so kBleedPictures must not hold more than four entries.
    bodies.letterboxFills[i] = &addImage(levelGroup, file, area.width, area.height, centre.x, centre.y);
  }

  bodies.frontArt = &addImage(levelGroup, "pinball-front-4.png", contentArea.width, contentArea.height,
                              contentCentre.x, contentCentre.y);
  bodies.frontArt->name = "tableFront";
  addStaticOutline(world, *bodies.frontArt, shapes.get("main-shape-1"));

  // The outline was stored less this same centre, so the two must agree for the wall to land on
  // its written points: (82, 779) is kept as (-41, 171) and comes out at (82, 779) again.
  bodies.leftWallPiece = &addImage(levelGroup, "left-bumper.png", 130, 570, 123, 608);
  bodies.leftWallPiece->name = "leftBumper";
  addStaticOutline(world, *bodies.leftWallPiece, shapes.get("left-bumper"));
}

void buildDecoration(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world,
                     const shapedefs::ShapeTable& shapes, const DecorationLook& look) {
  bodies.decoration = &addImage(levelGroup, look.file, look.width, look.height, look.x, look.y);
  bodies.decoration->name = "object";
  // The picture is already in the group here, so an unknown shape name throws with the picture
  // left behind.
  addStaticOutline(world, *bodies.decoration, shapes.get(look.shape));
  // Turned once the body exists, so the outline turns with the picture.
  bodies.decoration->setRotation(look.rotation);
}

void buildBall(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world, const shapedefs::ShapeTable& shapes) {
  // The picture is 44 across but the body is a circle of radius 19, so the outer 3 points on each
  // side touch nothing.
  bodies.ball = &addImage(levelGroup, "ball-1.png", 44, 44, kBallStartX, kBallStartY);
  physics::BodyDef def;
  def.type = BodyType::dynamicBody;
  def.fixtures = shapes.get("ball-1");
  // Bullet bodies are swept along their path against other moving bodies too, so a fast ball does
  // not jump through a flipper between steps.
  def.bullet = true;
  // A ball lying still would otherwise be put to sleep and sit out the simulation until something
  // woke it.
  def.allowSleep = false;
  world.addBody(*bodies.ball, def);
}

void buildFadeCurtain(TableBodies& bodies, Group& levelGroup) {
  // Sized to the bleed rather than the content, so the letterbox strips go dark as well.
  bodies.fadeCurtain = levelGroup.add<Rect>(bleedArea.width, bleedArea.height);
  bodies.fadeCurtain->name = "fadeCurtain";
  bodies.fadeCurtain->fill = {0, 0, 0, 255};
  bodies.fadeCurtain->setPosition(contentCentre.x, contentCentre.y);
  bodies.fadeCurtain->setVisible(false);
}

void buildDrainSensors(TableBodies& bodies, Group& levelGroup, PhysicsWorld& world) {
  bodies.drainSensor = &makeSensor(levelGroup, world, "scoreSensor1", 190, 5, 295, 1007.5f);
  // This strip spans y 980 to 985 and the drain sensor 1005 to 1010, so a falling ball meets the
  // trail stop first. Both trail stops carry the same name; only the TableBodies fields tell them
  // apart.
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
  // A sensor reports contacts without deflecting what passes through it.
  def.sensor = true;
  world.addBody(*sensor, def);
  return *sensor;
}

}  // namespace tiltwick::table
