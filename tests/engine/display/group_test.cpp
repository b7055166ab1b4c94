/*
 * Checks how a Group orders, owns and hands over its children, and what watchers and attachments
 * hear when an object moves or is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/display/shapes.h"

namespace tiltwick::engine {
namespace {

// Joins the names from index 0, the back, to the last child, the front; so bringing "a" to the
// front of "abc" gives "bca".
std::string order(const Group& g) {
  std::string s;
  for (std::size_t i = 0; i < g.numChildren(); ++i) s += g.child(i)->name;
  return s;
}

TEST(Group, StackingOperations) {
  Group g;
  for (const char* n : {"a", "b", "c"}) g.add<Rect>(1.0f, 1.0f)->name = n;
  g.child(0)->toFront();
  EXPECT_EQ(order(g), "bca");
  g.child(2)->toBack();
  EXPECT_EQ(order(g), "abc");
  auto* d = g.insert(1, std::make_unique<Rect>(1.0f, 1.0f));
  d->name = std::string("d");
  EXPECT_EQ(order(g), "adbc");
  d->removeSelf();
  EXPECT_EQ(order(g), "abc");
}

TEST(Group, WatchSeesWhenAnObjectIsDestroyed) {
  Group g;
  auto* r = g.add<Rect>(1.0f, 1.0f);
  Watch<DisplayObject> w(r);
  EXPECT_EQ(w.get(), r);
  // `r` dangles from here on, so only the watch may be asked.
  g.clear();
  EXPECT_EQ(w.get(), nullptr);
}

TEST(Group, RemovedChildCanMoveToAnotherGroup) {
  Group a, b;
  auto* r = a.add<Rect>(1.0f, 1.0f);
  // remove() hands the child itself over, so `r` stays valid and now belongs to `b`.
  b.insert(a.remove(r));
  EXPECT_EQ(a.numChildren(), 0u);
  EXPECT_EQ(r->parent(), &b);
}

class RecordingAttachment : public ObjectAttachment {
 public:
  void objectMoved() override { ++moves; }
  void objectDestroyed() override { destroyed = true; }
  int moves = 0;
  bool destroyed = false;
};

TEST(DisplayObject, AttachmentHearsMovesButNotQuietPoses) {
  // Outlives the rectangle, whose destruction calls back into it.
  RecordingAttachment body;
  {
    Rect r(10, 10);
    r.attach(&body);
    r.setPosition(1, 2);
    r.setRotation(30);
    r.set(Property::x, 5);
    r.setPoseQuietly(7, 8, 9);
    r.setAlpha(0.5f);
    // The position, the rotation and the x property count one each; the quiet pose and the alpha
    // add none.
    EXPECT_EQ(body.moves, 3);
  }
  EXPECT_TRUE(body.destroyed);
}

}  // namespace
}  // namespace tiltwick::engine
