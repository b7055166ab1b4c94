/*
 * Keeps the display tree: objects hold their own pose and look, groups own their children, and
 * parent pointers lead back up. Drawing carries the transform and alpha down from parent to child,
 * while a hit test takes a content point back into each object's local space. Moves and turns made
 * through the setters are reported to the attachment.
 */
#include "engine/display/display_object.h"

#include <algorithm>
#include <set>

namespace tiltwick::engine {

DisplayObject::~DisplayObject() {
  // The derived parts are already gone here, so virtual calls on the object reach only the base
  // versions.
  if (attachment_) attachment_->objectDestroyed();
}

void DisplayObject::setX(float x) {
  x_ = x;
  if (attachment_) attachment_->objectMoved();
}

void DisplayObject::setY(float y) {
  y_ = y;
  if (attachment_) attachment_->objectMoved();
}

void DisplayObject::setPosition(float x, float y) {
  x_ = x;
  y_ = y;
  // Told once, after both coordinates are stored, so the attachment never sees a half-made move.
  if (attachment_) attachment_->objectMoved();
}

void DisplayObject::setRotation(float degrees) {
  rotation_ = degrees;
  if (attachment_) attachment_->objectMoved();
}

void DisplayObject::setAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

float DisplayObject::get(Property p) const {
  switch (p) {
    case Property::x: return x_;
    case Property::y: return y_;
    case Property::rotation: return rotation_;
    case Property::alpha: return alpha_;
    case Property::xScale: return xScale_;
    case Property::yScale: return yScale_;
  }
  return 0;
}

// Goes through the setters, so alpha stays clamped and the attachment hears of moves and turns;
// scale changes notify nobody.
void DisplayObject::set(Property p, float value) {
  switch (p) {
    case Property::x: setX(value); break;
    case Property::y: setY(value); break;
    case Property::rotation: setRotation(value); break;
    case Property::alpha: setAlpha(value); break;
    case Property::xScale: setXScale(value); break;
    case Property::yScale: setYScale(value); break;
  }
}

void DisplayObject::setReferencePoint(float fx, float fy) {
  const Size s = contentSize();
  // For a 100 × 40 object, (0.5, 1) gives the offset (0, 20).
  reference_ = {(fx - 0.5f) * s.width, (fy - 0.5f) * s.height};
}

void DisplayObject::removeSelf() {
  // The returned owner is dropped at once, which destroys this object, so nothing may touch it
  // afterwards. Without a parent the call does nothing.
  if (parent_) parent_->remove(this);
}

void DisplayObject::toFront() {
  if (parent_) parent_->bringToFront(this);
}

void DisplayObject::toBack() {
  if (parent_) parent_->sendToBack(this);
}

Affine DisplayObject::localTransform() const {
  // The rightmost step applies first: the reference point goes to the origin, then scale and
  // rotation turn about it, then it lands on (x, y).
  return Affine::translate(x_, y_) * Affine::rotate(rotation_) * Affine::scale(xScale_, yScale_) *
         Affine::translate(-reference_.x, -reference_.y);
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each ancestor multiplies from the left, since its transform applies after those below it.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point DisplayObject::contentToLocal(Point content) const {
  return contentTransform().inverse().apply(content);
}

bool DisplayObject::isVisibleInTree() const {
  for (const DisplayObject* p = this; p; p = p->parent_)
    if (!p->visible_) return false;
  return true;
}

bool DisplayObject::boxContains(Point local) const {
  const Size s = contentSize();
  // The box is centred on the local origin, so half sizes are compared; points on the edge count
  // as inside.
  return std::abs(local.x) <= s.width / 2 && std::abs(local.y) <= s.height / 2;
}

bool DisplayObject::hitTest(Point content) const { return boxContains(contentToLocal(content)); }

void DisplayObject::draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const {
  if (!visible_) return;
  const float alpha = parentAlpha * alpha_;
  if (alpha <= 0) return;
  drawSelf(painter, parentToContent * localTransform(), alpha);
}

Group::~Group() { clear(); }

// Takes ownership and links the child back to this group. A null child is ignored, and an index
// past the end puts the child on top.
void Group::adopt(std::unique_ptr<DisplayObject> child, std::size_t index) {
  if (!child) return;
  child->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::unique_ptr<DisplayObject> Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Ownership leaves the slot before the erase, which would otherwise destroy the child. A caller
  // that ignores the result destroys it anyway.
  std::unique_ptr<DisplayObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Group::clear() {
  // Destroy from the top down, one at a time, so a child's destructor never sees a half-erased list.
  while (!children_.empty()) {
    std::unique_ptr<DisplayObject> last = std::move(children_.back());
    children_.pop_back();
    // With no parent set, a removeSelf during the child's destruction does nothing.
    last->parent_ = nullptr;
  }
}

std::size_t Group::indexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return i;
  // The child count stands for "not found", and both reordering methods test for it.
  return children_.size();
}

void Group::bringToFront(DisplayObject* child) {
  const std::size_t i = indexOf(child);
  if (i == children_.size()) return;
  // With a, b, c, d and i = 1 the order becomes a, c, d, b: the others keep their order.
  std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(i),
              children_.begin() + static_cast<std::ptrdiff_t>(i) + 1, children_.end());
}

void Group::sendToBack(DisplayObject* child) {
  const std::size_t i = indexOf(child);
  if (i == children_.size()) return;
  // With i = 2, a, b, c, d becomes c, a, b, d.
  std::rotate(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(i),
              children_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

// The point stays in content space on the way down, because each child inverts its whole chain of
// transforms itself.
bool Group::hitTest(Point content) const {
  for (const auto& c : children_)
    if (c->isVisible() && c->hitTest(content)) return true;
  return false;
}

void Group::draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const {
  if (!isVisible()) return;
  const float a = parentAlpha * alpha();
  if (a <= 0) return;
  const Affine m = parentToContent * localTransform();
  // Index 0 is drawn first, so later children cover earlier ones.
  for (const auto& c : children_) c->draw(painter, m, a);
}

namespace {
void collectPictureFiles(const DisplayObject& object, std::vector<std::string>& files) {
  object.addPictureFiles(files);
  if (const auto* group = dynamic_cast<const Group*>(&object))
    for (std::size_t i = 0; i < group->numChildren(); ++i) collectPictureFiles(*group->child(i), files);
}
}  // namespace

std::vector<std::string> pictureFilesIn(const DisplayObject& tree) {
  std::vector<std::string> listed;
  collectPictureFiles(tree, listed);
  std::vector<std::string> files;
  std::set<std::string> seen;
  // The set keeps its own copy of the name, so the string can be moved into the result afterwards.
  for (std::string& file : listed)
    if (seen.insert(file).second) files.push_back(std::move(file));
  return files;
}

}  // namespace tiltwick::engine
