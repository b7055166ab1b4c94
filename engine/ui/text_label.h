#pragma once
// A line of text placed in a bounds box: its top at the box's top, its left edge, centre or right
// edge (by its alignment) at the box's left edge, centre or right edge. The box's height plays no
// part and nothing clips a text wider than the box. A replaced text is placed the same way.
#include <string>

#include "engine/display/shapes.h"

namespace tiltwick::engine {

// A rectangle by its top-left corner and size, in the parent's space.
struct TextBox {
  float left = 0, top = 0, width = 0, height = 0;
};

class TextLabel : public DisplayObject {
 public:
  // The label stands at the box's centre, as every rectangle given by its corner does.
  TextLabel(std::string text, const TextBox& box, std::string font, float size, Color color, TextAlign align);

  const std::string& text() const { return text_.text(); }
  void setText(std::string text) { text_.setText(std::move(text)); }
  const TextStyle& style() const { return text_.style(); }
  void setColor(Color color) { text_.setColor(color); }
  void setAlign(TextAlign align) { text_.setAlign(align); }
  void setFontSize(float size) { text_.setFontSize(size); }

  // The box as given; moving the label moves the box with it.
  TextBox box() const;
  // The size of the text as last drawn (empty before the first draw).
  Size measuredTextSize() const;

  Size contentSize() const override { return text_.box(); }

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  Text text_;
  mutable Size measured_;
};

}  // namespace tiltwick::engine
