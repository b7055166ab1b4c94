#pragma once
// A Painter that draws nothing and keeps every call, for tests that read what a tree would draw.
#include <string>
#include <vector>

#include "engine/display/painter.h"

namespace tiltwick::test_support {

struct PaintCall {
  enum class Kind { image, fillRect, strokeRect, fillCircle, strokeCircle, text } kind;
  engine::Affine toContent;
  std::string file;  // image file, or the text drawn
  engine::Size size;  // image size, rectangle size, circle (2r, 2r), or the text box
  engine::Color color;
  float alpha = 1;
  engine::Blend blend = engine::Blend::normal;
  engine::TextStyle style;

  // Where the local origin lands in content points.
  engine::Point centre() const { return toContent.apply({0, 0}); }
};

class RecordingPainter : public engine::Painter {
 public:
  // Text is measured as this many points wide per character, and as tall as its font size.
  float characterWidth = 10;

  void drawImage(const std::string& file, const engine::Affine& toContent, engine::Size size,
                 const engine::ImageRegion*, engine::Color tint, float alpha, engine::Blend blend) override {
    calls.push_back({PaintCall::Kind::image, toContent, file, size, tint, alpha, blend, {}});
  }
  void fillRect(const engine::Affine& toContent, engine::Size size, engine::Color fill, float alpha) override {
    calls.push_back({PaintCall::Kind::fillRect, toContent, {}, size, fill, alpha, engine::Blend::normal, {}});
  }
  void strokeRect(const engine::Affine& toContent, engine::Size size, float, engine::Color stroke,
                  float alpha) override {
    calls.push_back({PaintCall::Kind::strokeRect, toContent, {}, size, stroke, alpha, engine::Blend::normal, {}});
  }
  void fillCircle(const engine::Affine& toContent, float radius, engine::Color fill, float alpha) override {
    calls.push_back({PaintCall::Kind::fillCircle, toContent, {}, {2 * radius, 2 * radius}, fill, alpha,
                     engine::Blend::normal, {}});
  }
  void strokeCircle(const engine::Affine& toContent, float radius, float, engine::Color stroke,
                    float alpha) override {
    calls.push_back({PaintCall::Kind::strokeCircle, toContent, {}, {2 * radius, 2 * radius}, stroke, alpha,
                     engine::Blend::normal, {}});
  }
  engine::Size drawText(const engine::Affine& toContent, const std::string& text, const engine::TextStyle& style,
                        engine::Size box, float alpha) override {
    calls.push_back({PaintCall::Kind::text, toContent, text, box, style.color, alpha, engine::Blend::normal, style});
    return measure(text, style);
  }

  engine::Size measure(const std::string& text, const engine::TextStyle& style) const {
    return {characterWidth * static_cast<float>(text.size()), style.size};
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
