/*
 * Follows the self-removing message popup from its call to its removal: timeline, look, picture,
 * touches and replacement. Alerts hands back a Watch that turns false when the popup goes, whether
 * by its timer, a touch, the next show, cancelAllPopups or the end of the Alerts object. Time
 * moves only through stepped frames, 30 to the second, so each alpha can be worked out as a
 * fraction of the fade's frames. One Alerts keeps one popup up at a time, and showing another
 * clears the last first.
 */
#include <gtest/gtest.h>

#include "tests/libs/alerts/alerts_fixture.h"
#include "tests/support/recording_painter.h"

namespace tiltwick::libs {
namespace {

using engine::TouchPhase;
using test_support::PaintCall;
using test_support::RecordingPainter;

using AlertToastTest = AlertsTest;

// Frame by frame with the defaults: hidden for 15 frames (500 ms), fading in over the next 15,
// shown for 45, fading out over 15 and removed on frame 90, three seconds after the call.
TEST_F(AlertToastTest, TheDefaultTimelineRunsFrameByFrameAndEndsInRemoval) {
  const auto popup = alerts.alertPopup();
  ASSERT_TRUE(popup);
  struct Mark {
    int frame;
    float alpha;
  };
  // The marks sit on both sides of each change of stage. Frame 23 is the 8th of the 15 fade-in
  // frames, so alpha is 8/15; frame 76 is the first of the fade-out, so 14/15.
  const Mark marks[] = {{1, 0}, {15, 0}, {16, 1.0f / 15}, {23, 8.0f / 15}, {30, 1},
                        {31, 1}, {75, 1}, {76, 14.0f / 15}, {89, 1.0f / 15}};
  int frame = 0;
  for (const Mark& mark : marks) {
    // Marks hold frames counted from the call, so each step covers only the distance from the
    // previous mark.
    harness.step(mark.frame - frame);
    frame = mark.frame;
    ASSERT_TRUE(popup) << "frame " << frame;
    EXPECT_NEAR(popup->alpha(), mark.alpha, 1e-4) << "frame " << frame;
  }
  harness.step();  // frame 90
  EXPECT_FALSE(popup);
  EXPECT_EQ(alerts.popupListSize(), 1u);  // kept until the next clear
  alerts.cancelAllPopups();               // clearing a popup that removed itself is a no-op
  EXPECT_EQ(alerts.popupListSize(), 0u);
  // No tween may outlive the popup it was moving.
  EXPECT_EQ(engine().tweens().size(), 0u);
}

TEST_F(AlertToastTest, OptionTimesShapeTheTimeline) {
  // The delay before removal counts from the end of the fade-in: 3 frames of fade, 9 shown and 6
  // of fade-out make 18. Frame 15 is halfway through the last stage, hence 0.5.
  const auto popup = alerts.alertPopup({.timeShow = 100, .delayShow = 0, .timeRemove = 200, .delayRemove = 300});
  harness.step(3);  // 100 ms
  EXPECT_EQ(popup->alpha(), 1);
  harness.step(9);  // 300 ms shown
  EXPECT_EQ(popup->alpha(), 1);
  harness.step(3);
  EXPECT_NEAR(popup->alpha(), 0.5, 1e-4);
  harness.step(3);
  EXPECT_FALSE(popup);
}

TEST_F(AlertToastTest, DefaultsBuildTheGreenPanelAndTheBlackWrappedMessage) {
  const auto popup = alerts.alertPopup();
  EXPECT_EQ(popup->name, "alert");
  EXPECT_EQ(popup->parent(), &engine().stage().root());
  // The last child is drawn in front, so the popup covers what the stage already holds.
  EXPECT_EQ(engine().stage().root().indexOf(popup.get()), engine().stage().root().numChildren() - 1);
  const engine::RoundedRect& back = *popup->back;
  EXPECT_EQ(back.contentSize().width, 500);
  EXPECT_EQ(back.contentSize().height, 150);
  EXPECT_EQ(back.cornerRadius(), 6);
  EXPECT_EQ(back.x(), 300);
  EXPECT_EQ(back.y(), 512);
  EXPECT_EQ(back.strokeWidth, 4);
  // {25, 155, 25} is shown as (0.09, 0.6, 0.09): two decimals, cut, then onto 0-255.
  EXPECT_EQ(back.fill.r, 23);
  EXPECT_EQ(back.fill.g, 153);
  EXPECT_EQ(back.fill.b, 23);
  EXPECT_EQ(back.fill.a, 255);
  EXPECT_EQ(back.stroke.r, 255);
  const engine::Text& txt = *popup->txt;
  EXPECT_EQ(txt.text(), "No Message");
  EXPECT_EQ(txt.style().font, "DroidSans-Bold");  // fontName2 names nothing: the game's font
  EXPECT_EQ(txt.style().size, 54);
  EXPECT_EQ(txt.style().color.r, 0);
  EXPECT_EQ(txt.wrapWidth(), 460);
  EXPECT_EQ(txt.style().align, engine::TextAlign::center);
  EXPECT_EQ(popup->img, nullptr);
}

// Half is written in two ways: 50 is above 1 and is divided by 100, while 0.5 is taken as it
// stands. Both give 127.5 on the 0-255 scale, which rounds to 128.
TEST_F(AlertToastTest, OptionColoursGoThroughTheFractionsAndAlphaAbove1IsAPercentage) {
  const auto popup = alerts.alertPopup({.backColor = AlertColour{255, 0, 128, 50},
                                        .borderColor = {0, 0, 255, 1},
                                        .textColor = {255, 255, 255, 0.5}});
  EXPECT_EQ(popup->back->fill.r, 255);
  EXPECT_EQ(popup->back->fill.b, 128);  // 128/255 is 0.50 after the cut
  EXPECT_EQ(popup->back->fill.a, 128);  // 50 is 0.5
  EXPECT_EQ(popup->back->stroke.b, 255);
  EXPECT_EQ(popup->txt->style().color.a, 128);
}

TEST_F(AlertToastTest, ANamedFontAndGroupAreUsed) {
  Alerts named(engine().stage(), engine().schedulers(), engine().renderTarget().assets(), "Other");
  // The group belongs to the stage, so it is still there when the local Alerts clears its popup at
  // the end of the test.
  auto* group = engine().stage().root().add<engine::Group>();
  const auto popup = named.alertPopup({.group = group});
  EXPECT_EQ(popup->parent(), group);
  EXPECT_EQ(popup->txt->style().font, "Other");
}

TEST_F(AlertToastTest, AWrapWidthBelowOneIsOneAndTheMessageStillDraws) {
  // The default panel of 500 wraps at 460, which leaves 40 for the margins. Taking the same 40
  // from a width of 30 would give -10, so the width is held at 1.
  const auto popup = alerts.alertPopup({.message = "a narrow panel", .backW = 30});
  EXPECT_EQ(popup->txt->wrapWidth(), 1);
  // The popup is drawn once it has fully faded in.
  harness.step(30);
  RecordingPainter painter;
  popup->draw(painter, {}, 1);
  const auto texts = painter.ofKind(PaintCall::Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(painter.measure(texts[0].file, texts[0].style).height, 3 * 54);  // a word a line
  EXPECT_TRUE(harness.screenshot(harness.documents() / "narrow.png"));
}

// A touch anywhere on the panel, at any point of the timeline, removes the toast at once when it
// ends; no phase of it reaches what lies beneath.
TEST_F(AlertToastTest, ATouchOnThePanelRemovesItOnTheTouchsEndAndReachesNothingBeneath) {
  struct Case {
    const char* when;
    int frames;
    TouchPhase end;
  };
  // The panel covers x 50 to 550 and y 437 to 587, so both touch points lie on it. The latest row
  // starts at frame 80 and its three touches end at 83, before the timeline would remove the toast
  // on frame 90. The first row shows that a toast with alpha 0 takes touches too.
  const Case cases[] = {{"while hidden", 5, TouchPhase::ended},
                        {"shown", 40, TouchPhase::ended},
                        {"fading out", 80, TouchPhase::ended},
                        {"cancelled", 40, TouchPhase::cancelled}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    touchesBeneath.clear();
    const auto popup = alerts.alertPopup();
    harness.step(c.frames);
    touch(1, TouchPhase::began, 100, 480);
    touch(1, TouchPhase::moved, 120, 490);
    ASSERT_TRUE(popup);
    touch(1, c.end, 120, 490);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(touchesBeneath.empty());
    // The focus must be released with the toast, or later touches of this finger would have no
    // valid target.
    EXPECT_EQ(engine().stage().focus(1), nullptr);
  }
  touch(2, TouchPhase::began, 100, 480);  // with the toast gone the touch goes through
  EXPECT_EQ(touchesBeneath.size(), 1u);
}

TEST_F(AlertToastTest, ANewPopupRemovesTheOldAtOnceAndStartsFromZero) {
  const auto first = alerts.alertPopup();
  harness.step(40);
  // The replacement is of the other kind, so both calls share one list and clear each other's
  // popup.
  const auto second = alerts.alertPopupImg({.img = "ball-1.png"});
  EXPECT_FALSE(first);
  EXPECT_EQ(alerts.popupListSize(), 1u);
  EXPECT_EQ(second->alpha(), 0);
  // The new popup runs its own 15 hidden and 15 fading frames and inherits nothing from the 40
  // already passed.
  harness.step(15);
  EXPECT_EQ(second->alpha(), 0);
  harness.step(15);
  EXPECT_EQ(second->alpha(), 1);
  alerts.cancelAllPopups();
  EXPECT_FALSE(second);
  alerts.cancelAllPopups();  // nothing up: nothing happens
  EXPECT_EQ(engine().tweens().size(), 0u);
}

TEST_F(AlertToastTest, ThePictureSitsBetweenPanelAndTextAtItsDefaultShare) {
  const auto popup = alerts.alertPopupImg({.img = "ball-1.png", .imgPosX = 10, .imgPosY = -20, .imgAlpha = 0.5f});
  ASSERT_NE(popup->img, nullptr);
  // By default the picture takes 0.8 of the panel each way: 400 of 500 and 120 of 150. Its
  // position is an offset from the panel's centre, so 10 and -20 lead from (300, 512) to (310,
  // 492).
  EXPECT_EQ(popup->img->contentSize().width, 400);
  EXPECT_EQ(popup->img->contentSize().height, 120);
  EXPECT_EQ(popup->img->x(), 310);
  EXPECT_EQ(popup->img->y(), 492);
  EXPECT_EQ(popup->img->alpha(), 0.5f);
  EXPECT_EQ(popup->indexOf(popup->back), 0u);
  EXPECT_EQ(popup->indexOf(popup->img), 1u);
  EXPECT_EQ(popup->indexOf(popup->txt), 2u);
}

TEST_F(AlertToastTest, NoPictureOrAMissingOneDrawsPanelAndTextAlone) {
  // "none" and the empty name mean no picture and are not reported as missing; only the third name
  // is looked for and not found.
  for (const char* img : {"none", "", "images/not-there.png"}) {
    SCOPED_TRACE(img);
    const auto popup = alerts.alertPopupImg({.img = img});
    EXPECT_EQ(popup->img, nullptr);
    EXPECT_EQ(popup->numChildren(), 2u);
    harness.step(30);
    ASSERT_TRUE(harness.screenshot(harness.documents() / "img.png"));
  }
  // The missing file names itself once; nothing else is missing.
  EXPECT_EQ(harness.missingAssets().size(), 1u);
}

TEST_F(AlertToastTest, TheModuleGoingClearsItsPopup) {
  // The Watch is declared outside the block so that it can still be asked after the Alerts object
  // is gone.
  engine::Watch<AlertPopup> popup;
  {
    Alerts shortLived(engine().stage(), engine().schedulers(), engine().renderTarget().assets());
    popup = shortLived.alertPopup();
  }
  EXPECT_FALSE(popup);
  // This runs past the 90-frame timeline, so a timer left behind would fire here on a popup that
  // no longer exists.
  harness.step(100);
}

}  // namespace
}  // namespace tiltwick::libs
