#pragma once
// A Painter that draws nothing and keeps every call, for tests that read what a tree would draw.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/painter.h"
#include "engine/render/text_wrap.h"

namespace tiltwick::test_support {

struct PaintCall {
  enum class Kind { image, fillRect, strokeRect, fillRoundedRect, strokeRoundedRect, fillCircle, strokeCircle, text } kind;
  engine::Affine toContent;
  std::string file;  // image file, or the text drawn
  engine::Size size;  // image size, rectangle size, circle (2r, 2r), or the text box
  engine::Color color;
  float alpha = 1;
  engine::Blend blend = engine::Blend::normal;
  engine::TextStyle style;
  float radius = 0;       // rounded rectangles' corners
  float strokeWidth = 0;  // outlines

  // Where the local origin lands in content points.
  engine::Point centre() const { return toContent.apply({0, 0}); }
};

class RecordingPainter : public engine::Painter {
 public:
  // Text is measured as this many points wide per character, and as tall as its font size.
  float characterWidth = 10;

  void drawImage(const std::string& file, const engine::Affine& toContent, engine::Size size,
                 const engine::ImageRegion*, engine::Color tint, float alpha, engine::Blend blend) override {
    calls.push_back({PaintCall::Kind::image, toContent, file, size, tint, alpha, blend, {}, 0, 0});
  }
  void fillRect(const engine::Affine& toContent, engine::Size size, engine::Color fill, float alpha) override {
    calls.push_back({PaintCall::Kind::fillRect, toContent, {}, size, fill, alpha, engine::Blend::normal, {}, 0, 0});
  }
  void strokeRect(const engine::Affine& toContent, engine::Size size, float width, engine::Color stroke,
                  float alpha) override {
    calls.push_back({PaintCall::Kind::strokeRect, toContent, {}, size, stroke, alpha, engine::Blend::normal, {}, 0,
                     width});
  }
  void fillRoundedRect(const engine::Affine& toContent, engine::Size size, float radius, engine::Color fill,
                       float alpha) override {
    calls.push_back({PaintCall::Kind::fillRoundedRect, toContent, {}, size, fill, alpha, engine::Blend::normal, {},
                     radius, 0});
  }
  void strokeRoundedRect(const engine::Affine& toContent, engine::Size size, float radius, float width,
                         engine::Color stroke, float alpha) override {
    calls.push_back({PaintCall::Kind::strokeRoundedRect, toContent, {}, size, stroke, alpha, engine::Blend::normal,
                     {}, radius, width});
  }
  void fillCircle(const engine::Affine& toContent, float radius, engine::Color fill, float alpha) override {
    calls.push_back({PaintCall::Kind::fillCircle, toContent, {}, {2 * radius, 2 * radius}, fill, alpha,
                     engine::Blend::normal, {}, 0, 0});
  }
  void strokeCircle(const engine::Affine& toContent, float radius, float width, engine::Color stroke,
                    float alpha) override {
    calls.push_back({PaintCall::Kind::strokeCircle, toContent, {}, {2 * radius, 2 * radius}, stroke, alpha,
                     engine::Blend::normal, {}, 0, width});
  }
  engine::Size drawText(const engine::Affine& toContent, const std::string& text, const engine::TextStyle& style,
                        engine::Size box, float alpha) override {
    calls.push_back({PaintCall::Kind::text, toContent, text, box, style.color, alpha, engine::Blend::normal, style, 0, 0});
    return measure(text, style);
  }

  // One line of font size per line, as the style's wrap width breaks the text.
  engine::Size measure(const std::string& text, const engine::TextStyle& style) const {
    const auto width = [this](const std::string& line) { return characterWidth * static_cast<float>(line.size()); };
    float widest = 0;
    const std::vector<std::string> lines = engine::wrapLines(text, style.wrapWidth, width);
    for (const std::string& line : lines) widest = std::max(widest, width(line));
    return {widest, style.size * static_cast<float>(lines.size())};
  }

  std::vector<PaintCall> ofKind(PaintCall::Kind kind) const {
    std::vector<PaintCall> out;
    for (const auto& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }

  std::vector<PaintCall> calls;
};

}  // namespace tiltwick::test_support
