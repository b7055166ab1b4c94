// Where a label hands its text to the painter: in its box, by its alignment, also after setText.
#include <gtest/gtest.h>

#include "engine/display/display_object.h"
#include "engine/ui/text_label.h"
#include "tests/support/recording_painter.h"

namespace tiltwick::engine {
namespace {

using test_support::PaintCall;
using test_support::RecordingPainter;

// The one text call of drawing `root`.
PaintCall drawnText(const DisplayObject& root, RecordingPainter& painter) {
  // The painter is reused between drawings, so calls left from an earlier one would break the
  // count below.
  painter.calls.clear();
  root.draw(painter, Affine{}, 1);
  const auto texts = painter.ofKind(PaintCall::Kind::text);
  // EXPECT is used because ASSERT cannot return from a function with a result. The blank call
  // returned below keeps front() off an empty list.
  EXPECT_EQ(texts.size(), 1u);
  return texts.empty() ? PaintCall{} : texts.front();
}

// The x in content points where the painter puts the edge that the alignment names, and the
// y of the text's top.
Point anchorOf(const PaintCall& call) {
  // The call's local origin is the centre of the box, so the edges lie half a width to each side
  // and the top half a height above. For the right-aligned box {480, 10, 100, 30} the local point
  // (50, −15) maps to (580, 10).
  const float half = call.size.width / 2;
  const float x = call.style.align == TextAlign::left ? -half : call.style.align == TextAlign::right ? half : 0;
  return call.toContent.apply({x, -call.size.height / 2});
}

TEST(TextLabels, EachAlignmentAnchorsItsEdgeOfTheBoxWithTheTopAtTheBoxTop) {
  struct Case {
    const char* text;
    TextBox box;
    float size;
    TextAlign align;
    Point anchor;
  } cases[] = {
      {"BALLS", {20, 5, 100, 30}, 32, TextAlign::center, {70, 5}},
      {"1 of 4", {20, 40, 100, 30}, 32, TextAlign::center, {70, 40}},
      {"LEVEL 7", {480, 10, 100, 30}, 24, TextAlign::right, {580, 10}},
      {"left", {50, 200, 300, 40}, 20, TextAlign::left, {50, 200}},
  };
  for (const auto& c : cases) {
    Group hud;
    hud.add<TextLabel>(c.text, c.box, "DroidSans-Bold", c.size, Color{255, 255, 255, 255}, c.align);
    RecordingPainter painter;
    const PaintCall call = drawnText(hud, painter);
    EXPECT_EQ(call.file, c.text);
    EXPECT_EQ(call.style.align, c.align) << c.text;
    EXPECT_FLOAT_EQ(call.style.size, c.size) << c.text;
    EXPECT_EQ(call.style.font, "DroidSans-Bold");
    // The width handed over is that of the box, not of the text, which is what lets anchorOf find
    // the box's edges.
    EXPECT_FLOAT_EQ(call.size.width, c.box.width) << c.text;
    EXPECT_FLOAT_EQ(anchorOf(call).x, c.anchor.x) << c.text;
    EXPECT_FLOAT_EQ(anchorOf(call).y, c.anchor.y) << c.text;
  }
}

TEST(TextLabels, AReplacedTextIsPlacedTheSameWay) {
  Group hud;
  auto* level = hud.add<TextLabel>("LEVEL 7", TextBox{480, 10, 100, 30}, "DroidSans-Bold", 24,
                                   Color{255, 255, 255, 255}, TextAlign::right);
  RecordingPainter painter;
  drawnText(hud, painter);
  // Measured after a draw, as is the second text: seven characters give 70 here and eight give 80.
  EXPECT_FLOAT_EQ(level->measuredTextSize().width, 70);

  level->setText("LEVEL 75");
  const PaintCall call = drawnText(hud, painter);
  EXPECT_EQ(call.file, "LEVEL 75");
  EXPECT_EQ(level->text(), "LEVEL 75");
  // The longer text must keep its right edge at 480 + 100 = 580 and grow to the left.
  EXPECT_FLOAT_EQ(anchorOf(call).x, 580);
  EXPECT_FLOAT_EQ(anchorOf(call).y, 10);
  EXPECT_FLOAT_EQ(level->measuredTextSize().width, 80);
}

TEST(TextLabels, TheBoxIsInTheParentsSpaceAndTheLabelStandsAtItsCentre) {
  Group panel;
  panel.setPosition(0, 820);
  auto* hint = panel.add<TextLabel>("Touch a block below and then on a square above.", TextBox{0, -35, 600, 30},
                                    "DroidSans-Bold", 20, Color{255, 255, 255, 255}, TextAlign::center);
  // The centre of the box: 0 + 600 / 2 = 300 across and −35 + 30 / 2 = −20 down, in the panel's
  // space.
  EXPECT_FLOAT_EQ(hint->x(), 300);
  EXPECT_FLOAT_EQ(hint->y(), -20);
  EXPECT_FLOAT_EQ(hint->box().top, -35);
  EXPECT_FLOAT_EQ(hint->contentSize().width, 600);
  RecordingPainter painter;
  const PaintCall call = drawnText(panel, painter);
  EXPECT_FLOAT_EQ(anchorOf(call).x, 300);
  // The panel stands at y 820 and the box top is 35 above that, which gives 785.
  EXPECT_FLOAT_EQ(anchorOf(call).y, 785);
}

TEST(TextLabels, ColourAndAlphaReachThePainter) {
  Group hud;
  auto* label = hud.add<TextLabel>("BALLS", TextBox{20, 5, 100, 30}, "DroidSans-Bold", 32,
                                   Color{255, 255, 255, 128}, TextAlign::center);
  hud.setAlpha(0.5f);
  RecordingPainter painter;
  PaintCall call = drawnText(hud, painter);
  // The colour's own alpha multiplies the group's: 0.5 × 128 / 255 is about 0.251.
  EXPECT_NEAR(call.alpha, 0.5f * 128 / 255, 1e-4);
  label->setColor({0, 0, 0, 255});
  call = drawnText(hud, painter);
  EXPECT_EQ(call.style.color.r, 0);
  // With an opaque colour only the group's 0.5 remains, so the alpha of the old colour must not
  // linger.
  EXPECT_NEAR(call.alpha, 0.5f, 1e-4);
}

}  // namespace
}  // namespace tiltwick::engine
