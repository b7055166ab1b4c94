#pragma once
// The drawable leaves of the display tree: rectangles, circles, images, text and sheet sprites.
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace tiltwick::engine {

class Rect : public DisplayObject {
 public:
  Rect(float width, float height) : size_{width, height} {}
  Size contentSize() const override { return size_; }
  void setSize(float width, float height) { size_ = {width, height}; }

  Color fill{255, 255, 255, 255};
  float strokeWidth = 0;
  Color stroke{0, 0, 0, 255};

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  Size size_;
};

// A rectangle with rounded corners. The radius is kept as given; drawing holds it between 0 and
// half the shorter side. Touches hit its whole box.
class RoundedRect : public Rect {
 public:
  RoundedRect(float width, float height, float cornerRadius) : Rect(width, height), cornerRadius_(cornerRadius) {}
  float cornerRadius() const { return cornerRadius_; }

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  float cornerRadius_;
};

class Circle : public DisplayObject {
 public:
  explicit Circle(float radius) : radius_(radius) {}
  Size contentSize() const override { return {2 * radius_, 2 * radius_}; }
  float radius() const { return radius_; }
  bool hitTest(Point content) const override;

  Color fill{255, 255, 255, 255};
  float strokeWidth = 0;
  Color stroke{0, 0, 0, 255};

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  float radius_;
};

// A picture file drawn at a given size in points, whatever its pixel size.
class Image : public DisplayObject {
 public:
  Image(std::string file, float width, float height) : file_(std::move(file)), size_{width, height} {}
  const std::string& file() const { return file_; }
  Size contentSize() const override { return size_; }
  // Resizes about the centre; the reference point keeps its offset from the centre.
  void setSize(float width, float height) { size_ = {width, height}; }

  Color tint{255, 255, 255, 255};
  Blend blend = Blend::normal;

  void addPictureFiles(std::vector<std::string>& files) const override { files.push_back(file_); }

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  std::string file_;
  Size size_;
};

// Text in a font by name. With a box, it is aligned in the box with its top at the box's top;
// without one, it is centred on its position. With a wrap width its lines break at spaces to fit
// that width and, without a box, are aligned within it.
class Text : public DisplayObject {
 public:
  Text(std::string text, std::string font, float size) : text_(std::move(text)) {
    style_.font = std::move(font);
    style_.size = size;
  }
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const TextStyle& style() const { return style_; }
  void setColor(Color c) { style_.color = c; }
  void setAlign(TextAlign align) { style_.align = align; }
  void setFontSize(float size) { style_.size = size; }
  void setBox(float width, float height) { box_ = {width, height}; }
  Size box() const { return box_; }
  // A width below 1 point (or none at all) is 1: every word then stands on a line of its own.
  void setWrapWidth(float width);
  float wrapWidth() const { return style_.wrapWidth; }
  // The box when there is one, else the size of the text as last drawn (as wide as the wrap
  // width when there is one).
  Size contentSize() const override;

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  std::string text_;
  TextStyle style_;
  Size box_;
  mutable Size measured_;
};

// One trimmed frame of an image sheet, in sheet pixels.
struct SheetFrame {
  int x = 0, y = 0, width = 0, height = 0;
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
};

struct ImageSheet {
  std::string file;
  int sheetWidth = 0, sheetHeight = 0;
  std::vector<SheetFrame> frames;  // frame number k is frames[k - 1]
};

// A sprite shows one frame at its untrimmed size, transparent outside the frame's pixels.
class Sprite : public DisplayObject {
 public:
  // frameNumber counts from 1; a number outside the sheet shows nothing.
  Sprite(const ImageSheet& sheet, int frameNumber);
  Size contentSize() const override;
  int frameNumber() const { return frameNumber_; }
  // The sheet, when the frame number is on it (otherwise the sprite draws nothing).
  void addPictureFiles(std::vector<std::string>& files) const override;

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  const SheetFrame* frame() const;
  ImageSheet sheet_;
  int frameNumber_;
};

}  // namespace tiltwick::engine
