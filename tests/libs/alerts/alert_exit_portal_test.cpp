/*
 * Drives the two-button popup with real touches, one frame per touch, and reads back its look, its
 * alpha and what reached the listener beneath. OK runs the given function on touch-down and leaves
 * the popup up, while CANCEL starts a fade that ends in removal. The popup is held through a
 * Watch, which turns false once the popup is gone, so it is tested before anything is read through
 * it. Times are counted in frames at 30 a second, and the frame inside touch() counts too.
 */
#include <gtest/gtest.h>

#include "tests/libs/alerts/alerts_fixture.h"

namespace tiltwick::libs {
namespace {

using engine::TouchPhase;

class AlertExitPortalTest : public AlertsTest {
 protected:
  // Returns the popup fully faded in: 15 hidden frames, then 15 of fade. A function passed in the
  // options is kept, and okCalls then stays as it is.
  engine::Watch<AlertPopup> showShown(AlertOptions options = {}) {
    if (!options.functionCall) options.functionCall = [this] { ++okCalls; };
    auto popup = alerts.alertExitPortal(options);
    harness.step(30);
    return popup;
  }
  int okCalls = 0;
  // The default buttons' centres.
  static constexpr float okX = 192, cancelX = 408, buttonY = 542;
};

TEST_F(AlertExitPortalTest, DefaultsLayOutTheGreyPanelTheMessageAndTwoButtons) {
  const auto popup = alerts.alertExitPortal();
  // 180/255 is 0.7058, cut to 0.70; back on the 0-255 scale that is 178.5, which rounds to 179.
  EXPECT_EQ(popup->back->fill.r, 179);  // 180 is 0.70
  EXPECT_EQ(popup->txt->y(), 472);
  EXPECT_EQ(popup->txt->wrapWidth(), 460);
  EXPECT_EQ(popup->confirmButton->file(), "images/button-3.png");
  EXPECT_EQ(popup->confirmButton->x(), okX);
  EXPECT_EQ(popup->cancelButton->x(), cancelX);
  EXPECT_EQ(popup->cancelButton->y(), buttonY);
  EXPECT_EQ(popup->confirmButton->contentSize().width, 192);
  EXPECT_EQ(popup->confirmButtonTxt->text(), "OK");
  EXPECT_EQ(popup->cancelButtonTxt->text(), "CANCEL");
  EXPECT_EQ(popup->cancelButtonTxt->y(), buttonY - 1);
  EXPECT_EQ(popup->cancelButtonTxt->style().size, 28);
  EXPECT_EQ(popup->cancelButtonTxt->style().font, "DroidSans-Bold");
  // Fades in like a toast, then stays.
  harness.step(15);
  EXPECT_EQ(popup->alpha(), 0);
  harness.step(15);
  EXPECT_EQ(popup->alpha(), 1);
  // Ten seconds is far past the 90 frames after which a default toast removes itself, so this
  // popup has no removal timer.
  harness.step(300);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->alpha(), 1);
  harness.step(1);
  EXPECT_TRUE(harness.missingAssets().empty());
}

TEST_F(AlertExitPortalTest, OkActsOnTouchDownEveryTimeAndLeavesThePopupUp) {
  const auto popup = showShown();
  // The second round shows that lifting the finger leaves the button ready to act again.
  for (int press = 1; press <= 2; ++press) {
    touch(1, TouchPhase::began, okX, buttonY);
    EXPECT_EQ(okCalls, press);
    EXPECT_EQ(popup->confirmButtonTxt->style().color.r, 255);
    // The pressed label has three quarters of full alpha: 0.75 of 255 is 191.25.
    EXPECT_EQ(popup->confirmButtonTxt->style().color.a, 191);
    EXPECT_FLOAT_EQ(popup->confirmButton->xScale(), 0.95f);
    EXPECT_EQ(engine().stage().focus(1), popup->confirmButton);
    touch(1, TouchPhase::moved, 20, 20);  // held by focus wherever the finger goes
    touch(1, TouchPhase::ended, 20, 20);
    EXPECT_EQ(okCalls, press);
    EXPECT_EQ(popup->confirmButtonTxt->style().color.r, 0);
    EXPECT_EQ(popup->confirmButtonTxt->style().color.a, 255);
    EXPECT_FLOAT_EQ(popup->confirmButton->xScale(), 1);
  }
  EXPECT_TRUE(popup);
  EXPECT_TRUE(touchesBeneath.empty());
}

TEST_F(AlertExitPortalTest, ThePanelTakesNoTouches) {
  const auto popup = showShown();
  // This point lies on the panel, above the buttons and between them, so neither button can take
  // the touch.
  touch(1, TouchPhase::began, 300, 470);
  touch(1, TouchPhase::ended, 300, 470);
  EXPECT_EQ(touchesBeneath.phases(), (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::ended}));
  EXPECT_TRUE(popup);
}

TEST_F(AlertExitPortalTest, CancelFadesOutOver500MsFromTouchDown) {
  const auto popup = showShown();
  touch(1, TouchPhase::began, cancelX, buttonY);
  EXPECT_EQ(popup->cancelButtonTxt->style().color.a, 191);
  EXPECT_FLOAT_EQ(popup->cancelButton->yScale(), 0.95f);
  harness.step(6);
  touch(1, TouchPhase::ended, cancelX, buttonY);  // lifted during the fade: the look comes back
  ASSERT_TRUE(popup);
  EXPECT_NEAR(popup->alpha(), 1 - 8.0f / 15, 1e-4);  // the press's frame and 7 more
  EXPECT_EQ(popup->cancelButtonTxt->style().color.a, 255);
  EXPECT_FLOAT_EQ(popup->cancelButton->yScale(), 1);
  // These frames bring the fade to 14 of its 15, so the popup is still there; the next one removes
  // it.
  harness.step(6);
  ASSERT_TRUE(popup);
  harness.step(1);
  EXPECT_FALSE(popup);
  EXPECT_EQ(okCalls, 0);
}

TEST_F(AlertExitPortalTest, HoldingCancelPastTheFadeThenLiftingDoesNothing) {
  const auto popup = showShown();
  // Each show clears the one before it, so of the three popups only the last is up when CANCEL is
  // pressed.
  const auto toastBeneath = alerts.alertPopup();  // replaced at once by the next show
  const auto portal = showShown();
  touch(1, TouchPhase::began, cancelX, buttonY);
  // The fade needs 15 frames, so the popup and its button are gone while the finger is still down.
  harness.step(20);
  EXPECT_FALSE(portal);
  touch(1, TouchPhase::moved, cancelX + 5, buttonY);
  touch(1, TouchPhase::ended, cancelX + 5, buttonY);
  EXPECT_TRUE(touchesBeneath.empty());  // the rest of the touch went nowhere
  alerts.cancelAllPopups();             // and clearing the removed popup again is a no-op
  EXPECT_EQ(alerts.popupListSize(), 0u);
  EXPECT_FALSE(popup);
  EXPECT_FALSE(toastBeneath);
}

TEST_F(AlertExitPortalTest, CancelDuringTheFadeInTakesOverTheAlpha) {
  const auto popup = alerts.alertExitPortal();
  // Five of the 15 fade-in frames have run, so alpha is about 0.33. The press must lower it to
  // about 0.31; a fade-in still running would push it towards 0.4.
  harness.step(20);  // part-way in
  const float from = popup->alpha();
  touch(1, TouchPhase::began, cancelX, buttonY);
  EXPECT_LT(popup->alpha(), from);  // only the fade out moves it now
  // With the frame of the press this makes 15, so the fade takes its full 500 ms even from a low
  // alpha.
  harness.step(14);
  EXPECT_FALSE(popup);
}

// OK's function may replace the popup; the new one keeps the touch from ending on it.
TEST_F(AlertExitPortalTest, AnOkThatShowsAToastLeavesTheToastUpWhenTheFingerLifts) {
  engine::Watch<AlertPopup> toast;
  // posY 542 puts the toast's panel right under the finger on OK. A toast goes when a touch on it
  // ends, so the lift would remove it if the old touch could reach it.
  const auto portal = showShown({.functionCall = [&] { toast = alerts.alertPopup({.posY = 542}); }});
  touch(1, TouchPhase::began, okX, buttonY);
  EXPECT_FALSE(portal);
  ASSERT_TRUE(toast);
  touch(1, TouchPhase::ended, okX, buttonY);  // over the toast's panel
  EXPECT_TRUE(toast);
  EXPECT_TRUE(touchesBeneath.empty());
}

TEST_F(AlertExitPortalTest, AnOkThatClearsEverythingIsSafe) {
  // The portal is removed from within its own OK handler, so the later touch end arrives when its
  // button no longer exists.
  const auto portal = showShown({.functionCall = [&] { alerts.cancelAllPopups(); }});
  touch(1, TouchPhase::began, okX, buttonY);
  EXPECT_FALSE(portal);
  touch(1, TouchPhase::ended, okX, buttonY);
  EXPECT_TRUE(touchesBeneath.empty());
}

TEST_F(AlertExitPortalTest, TwoFingersHoldTheirButtonsApart) {
  const auto popup = showShown();
  touch(1, TouchPhase::began, okX, buttonY);
  touch(2, TouchPhase::began, cancelX, buttonY);
  EXPECT_EQ(engine().stage().focus(1), popup->confirmButton);
  EXPECT_EQ(engine().stage().focus(2), popup->cancelButton);
  // Finger 1 lifts over CANCEL, yet releases OK: focus is kept per touch id and decides which
  // button gets the end, not the position.
  touch(1, TouchPhase::ended, cancelX, buttonY);
  EXPECT_FLOAT_EQ(popup->confirmButton->xScale(), 1);
  EXPECT_FLOAT_EQ(popup->cancelButton->xScale(), 0.95f);  // still held by finger 2
  EXPECT_EQ(okCalls, 1);
}

}  // namespace
}  // namespace tiltwick::libs
