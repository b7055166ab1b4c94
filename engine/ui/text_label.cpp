#include "engine/ui/text_label.h"

namespace tiltwick::engine {

TextLabel::TextLabel(std::string text, const TextBox& box, std::string font, float size, Color color,
                     TextAlign align)
    : text_(std::move(text), std::move(font), size) {
  text_.setColor(color);
  text_.setAlign(align);
  text_.setBox(box.width, box.height);
  setPosition(box.left + box.width / 2, box.top + box.height / 2);
}

TextBox TextLabel::box() const {
  const Size s = text_.box();
  return {x() - s.width / 2, y() - s.height / 2, s.width, s.height};
}

Size TextLabel::measuredTextSize() const { return measured_; }

void TextLabel::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  // The painter aligns within the box on every draw, so a new text is placed afresh.
  const TextStyle& s = text_.style();
  measured_ = painter.drawText(toContent, text_.text(), s, text_.box(), alpha * s.color.a / 255.0f);
}

}  // namespace tiltwick::engine
