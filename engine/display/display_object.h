#pragma once
// The display tree's base object and its group.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/display/painter.h"
#include "engine/display/watch.h"

namespace tiltwick::engine {

class Group;
class Stage;
struct TouchEvent;

// Returns true when the listener claims the touch; an unclaimed touch goes on to the
// next listening object beneath.
using TouchListener = std::function<bool(TouchEvent&)>;

// Something attached to an object that must follow it (a physics body): told when the
// object is moved or turned from outside, and when it is destroyed.
class ObjectAttachment {
 public:
  virtual ~ObjectAttachment() = default;
  virtual void objectMoved() = 0;
  virtual void objectDestroyed() = 0;
};

enum class Property { x, y, rotation, alpha, xScale, yScale };

class DisplayObject {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // Position of the reference point in the parent's space; rotation in degrees clockwise.
  float x() const { return x_; }
  float y() const { return y_; }
  float rotation() const { return rotation_; }
  float xScale() const { return xScale_; }
  float yScale() const { return yScale_; }
  float alpha() const { return alpha_; }
  bool isVisible() const { return visible_; }
  void setX(float x);
  void setY(float y);
  void setPosition(float x, float y);
  void setRotation(float degrees);
  void rotate(float degrees) { setRotation(rotation_ + degrees); }
  void setXScale(float s) { xScale_ = s; }
  void setYScale(float s) { yScale_ = s; }
  void setScale(float sx, float sy) { xScale_ = sx; yScale_ = sy; }
  void setAlpha(float a);
  void setVisible(bool visible) { visible_ = visible; }

  float get(Property p) const;
  void set(Property p, float value);

  // The reference point is the point that x and y place and that rotation and scale turn
  // about, as an offset from the object's centre in its own unscaled units. It keeps that
  // offset when the object is later resized.
  Point referenceOffset() const { return reference_; }
  void setReferenceOffset(Point offset) { reference_ = offset; }
  // Sets the reference point from fractions of the current size: (0.5, 1) is the bottom centre.
  void setReferencePoint(float fx, float fy);

  // The object's own box, centred on its local origin (groups: none).
  virtual Size contentSize() const { return {}; }

  std::string name;

  void setTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
  const TouchListener& touchListener() const { return touchListener_; }
  bool listensForTouches() const { return static_cast<bool>(touchListener_); }

  Group* parent() const { return parent_; }
  // Removes the object from its parent and destroys it.
  void removeSelf();
  void toFront();
  void toBack();

  // Local space → parent space, and local space → content points.
  Affine localTransform() const;
  Affine contentTransform() const;
  Point contentToLocal(Point content) const;
  // Visible here and in every ancestor.
  bool isVisibleInTree() const;
  // True when the content point falls on this object (its box, a circle's disc, or a child of a group).
  virtual bool hitTest(Point content) const;

  virtual void draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const;
  // Appends the picture files the object itself draws from (not its children's), so they can be
  // loaded before it is first drawn.
  virtual void addPictureFiles(std::vector<std::string>& files) const {}

  void attach(ObjectAttachment* attachment) { attachment_ = attachment; }
  ObjectAttachment* attachment() const { return attachment_; }
  // Moves the object without telling its attachment (the attachment itself uses this).
  void setPoseQuietly(float x, float y, float rotation) { x_ = x; y_ = y; rotation_ = rotation; }

  const LifeToken& lifeToken() const { return life_; }

 protected:
  virtual void drawSelf(Painter& painter, const Affine& toContent, float alpha) const {}
  bool boxContains(Point local) const;

 private:
  friend class Group;
  float x_ = 0, y_ = 0, rotation_ = 0, xScale_ = 1, yScale_ = 1, alpha_ = 1;
  bool visible_ = true;
  Point reference_;
  Group* parent_ = nullptr;
  TouchListener touchListener_;
  ObjectAttachment* attachment_ = nullptr;
  LifeToken life_;
};

class Group : public DisplayObject {
 public:
  ~Group() override;

  // Appends (on top of the others) and returns the object.
  template <class T>
  T* insert(std::unique_ptr<T> child) {
    T* raw = child.get();
    adopt(std::move(child), children_.size());
    return raw;
  }
  // Inserts at a stacking index: 0 is the bottom.
  template <class T>
  T* insert(std::size_t index, std::unique_ptr<T> child) {
    T* raw = child.get();
    adopt(std::move(child), index);
    return raw;
  }
  template <class T, class... Args>
  T* add(Args&&... args) {
    return insert(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // Takes the child out of the group; the caller decides whether it lives on.
  std::unique_ptr<DisplayObject> remove(DisplayObject* child);
  void clear();
  void bringToFront(DisplayObject* child);
  void sendToBack(DisplayObject* child);

  std::size_t numChildren() const { return children_.size(); }
  DisplayObject* child(std::size_t index) { return children_[index].get(); }
  const DisplayObject* child(std::size_t index) const { return children_[index].get(); }
  std::size_t indexOf(const DisplayObject* child) const;

  bool hitTest(Point content) const override;
  void draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const override;

 private:
  void adopt(std::unique_ptr<DisplayObject> child, std::size_t index);
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Every picture file the tree draws from, hidden objects included (they may be shown later), each
// once, in the order first met going down the tree.
std::vector<std::string> pictureFilesIn(const DisplayObject& tree);

}  // namespace tiltwick::engine
