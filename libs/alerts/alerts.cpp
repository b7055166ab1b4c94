/*
 * Builds each popup as one group, remembered in popupList_ through a watch, and fades it with
 * tweens from scope_. Every show goes through startPopup, which clears the list first, then adds
 * the message and other children and starts the fade-in last. A toast goes on by itself to a
 * fade-out and removal, while the exit portal waits for CANCEL or a clear. Tween callbacks and
 * exit-button listeners hold a watch, so they leave a popup that has gone alone.
 */
#include "libs/alerts/alerts.h"

#include "libs/common/colour_fractions.h"

namespace tiltwick::libs {

namespace {
using engine::Property;
using engine::TouchPhase;

// Where the exit buttons stand from the panel's centre, and their texts' look.
constexpr float buttonOffsetX = 108, buttonOffsetY = 30;
constexpr float buttonWidth = 192, buttonHeight = 50;
constexpr float buttonTextSize = 28;
constexpr float buttonTextRise = 1;
constexpr float pressedScale = 0.95f;
// Taken off the panel's width in total: the default 500 wide panel wraps its message at 460.
constexpr float messageWrapMargin = 40;
// Makes room for the exit buttons: with the default posY of 512 the message is centred at 472 and
// the buttons at 542.
constexpr float exitMessageRise = 40;
constexpr float defaultPictureShare = 0.8f;

const engine::Color buttonTextIdle = common::shownColour({0, 0, 0, 1});
const engine::Color buttonTextHeld = common::shownColour({1, 1, 1, 0.75});

bool isEnd(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

// Only the picture shrinks; the text just changes colour. Both values are set outright, so a
// repeated call changes nothing.
void lookHeld(engine::Image& button, engine::Text& text, bool held) {
  text.setColor(held ? buttonTextHeld : buttonTextIdle);
  const float scale = held ? pressedScale : 1;
  button.setScale(scale, scale);
}
}  // namespace

Alerts::Alerts(engine::Stage& stage, const engine::Schedulers& schedulers,
               engine::AssetLibrary& assets, std::string fontName2)
    : stage_(stage),
      assets_(assets),
      font_(fontName2.empty() ? gameFont : std::move(fontName2)),
      scope_(schedulers) {}

// The popups' handlers point here, so none may outlive the module.
Alerts::~Alerts() { cancelAllPopups(); }

void Alerts::cancelAllPopups() {
  // Taken out first: removing a popup runs nothing of ours, but the list is left whole either way.
  std::vector<engine::Watch<AlertPopup>> clearing;
  clearing.swap(popupList_);
  for (const engine::Watch<AlertPopup>& popup : clearing) {
    if (!popup) continue;  // removed itself already
    popup->alertTrans.cancel();
    // Removal comes last, since the popup may not exist after it.
    popup->removeSelf();
  }
}

AlertPopup& Alerts::startPopup(const AlertOptions& options, const AlertColour& defaultPanel) {
  // Must come before the new popup joins the list, or it would be cleared along with the old one.
  cancelAllPopups();
  engine::Group& parent = options.group ? *options.group : stage_.root();
  AlertPopup* popup = parent.insert(std::make_unique<AlertPopup>());
  // Nothing shows during delayShow, because only the fade-in raises this alpha.
  popup->setAlpha(0);
  popup->name = "alert";
  popupList_.emplace_back(popup);

  popup->back = popup->add<engine::RoundedRect>(options.backW, options.backH, options.backCorner);
  // The group itself is not moved, so the panel, texts and pictures are each placed from posX and
  // posY directly.
  popup->back->setPosition(options.posX, options.posY);
  popup->back->fill = shownAlertColour(options.backColor.value_or(defaultPanel));
  popup->back->stroke = shownAlertColour(options.borderColor);
  popup->back->strokeWidth = options.borderSize;
  return *popup;
}

void Alerts::addMessage(AlertPopup& popup, const AlertOptions& options, float rise) {
  popup.txt = popup.add<engine::Text>(options.message, font_, options.fontSize);
  popup.txt->setPosition(options.posX, options.posY - rise);
  popup.txt->setWrapWidth(options.backW - messageWrapMargin);
  popup.txt->setAlign(engine::TextAlign::center);
  popup.txt->setColor(shownAlertColour(options.textColor));
}

void Alerts::addPicture(AlertPopup& popup, const AlertOptions& options) {
  if (options.img.empty() || options.img == "none") return;
  // A picture that is not there is left out: the library names it in the log once.
  if (!assets_.picture(options.img)) return;
  // With the default panel of 500 by 150 and no size given, the picture is 400 by 120.
  const float width = options.imgW.value_or(defaultPictureShare * options.backW);
  const float height = options.imgH.value_or(defaultPictureShare * options.backH);
  popup.img = popup.add<engine::Image>(options.img, width, height);
  popup.img->setPosition(options.posX + options.imgPosX, options.posY + options.imgPosY);
  popup.img->setAlpha(options.imgAlpha);
}

// With the default times the fade-in runs from 500 to 1000 ms, the toast stays until 2500 ms, and
// the fade-out removes it at 3000 ms.
void Alerts::runToastTimeline(AlertPopup& popup, const AlertOptions& options) {
  const engine::Watch<AlertPopup> watch(&popup);
  // Copied out because the fade-out starts long after the caller's options may be gone.
  const double timeRemove = options.timeRemove, delayRemove = options.delayRemove;
  const auto fadeOut = [this, watch, timeRemove, delayRemove] {
    if (!watch) return;
    // Takes the finished fade-in's place in alertTrans, so a clear or the popup's destructor
    // cancels the fade-out too.
    watch->alertTrans = scope_.tween(*watch.get(), {{Property::alpha, 0}},
                                     {timeRemove, delayRemove, engine::Easing::linear, [watch] {
                                        if (watch) watch->removeSelf();
                                      }});
  };
  popup.alertTrans = scope_.tween(popup, {{Property::alpha, 1}},
                                  {options.timeShow, options.delayShow, engine::Easing::linear, fadeOut});
}

bool Alerts::onToastPanelTouch(engine::TouchEvent& event) {
  if (isEnd(event.phase)) {
    // The focus is released before the clear, which takes the touched panel away; nothing after it
    // uses the popup.
    if (event.stage) event.stage->setFocus(event.id, nullptr);
    cancelAllPopups();
  }
  return true;
}

engine::Watch<AlertPopup> Alerts::alertPopup(const AlertOptions& options) {
  AlertPopup& popup = startPopup(options, toastPanelColour);
  popup.back->setTouchListener([this](engine::TouchEvent& event) { return onToastPanelTouch(event); });
  addMessage(popup, options, 0);
  runToastTimeline(popup, options);
  return &popup;
}

engine::Watch<AlertPopup> Alerts::alertPopupImg(const AlertOptions& options) {
  AlertPopup& popup = startPopup(options, toastPanelColour);
  popup.back->setTouchListener([this](engine::TouchEvent& event) { return onToastPanelTouch(event); });
  addPicture(popup, options);
  addMessage(popup, options, 0);
  runToastTimeline(popup, options);
  return &popup;
}

engine::Watch<AlertPopup> Alerts::alertExitPortal(const AlertOptions& options) {
  AlertPopup& popup = startPopup(options, exitPanelColour);
  addMessage(popup, options, exitMessageRise);
  addExitButtons(popup, options);
  // No completion callback here: once faded in, the exit portal stays up with no time limit.
  popup.alertTrans = scope_.tween(popup, {{Property::alpha, 1}},
                                  {options.timeShow, options.delayShow, engine::Easing::linear});
  return &popup;
}

void Alerts::addExitButtons(AlertPopup& popup, const AlertOptions& options) {
  // The member pointers let one loop make both buttons and still store each in its own fields of
  // the popup.
  struct ButtonPlace {
    float side;
    const char* label;
    engine::Image* AlertPopup::*picture;
    engine::Text* AlertPopup::*text;
  };
  const ButtonPlace places[] = {
      {-1, "OK", &AlertPopup::confirmButton, &AlertPopup::confirmButtonTxt},
      {+1, "CANCEL", &AlertPopup::cancelButton, &AlertPopup::cancelButtonTxt},
  };
  for (const ButtonPlace& place : places) {
    // With the default posX of 300 the centres are at 192 and 408, which leaves a gap of 24
    // between the two 192 wide pictures.
    const float x = options.posX + place.side * buttonOffsetX, y = options.posY + buttonOffsetY;
    engine::Image* picture = popup.add<engine::Image>(buttonPicture, buttonWidth, buttonHeight);
    picture->setPosition(x, y);
    engine::Text* text = popup.add<engine::Text>(place.label, font_, buttonTextSize);
    text->setPosition(x, y - buttonTextRise);
    text->setColor(buttonTextIdle);
    popup.*place.picture = picture;
    popup.*place.text = text;
  }
  const engine::Watch<AlertPopup> watch(&popup);
  // The listener keeps its own copy, as it can run long after options has gone.
  const std::function<void()> call = options.functionCall;
  // If the popup has gone, the touch is still claimed and the function is not called.
  popup.confirmButton->setTouchListener([this, watch, call](engine::TouchEvent& event) {
    return watch ? onConfirmTouch(*watch.get(), call, event) : true;
  });
  popup.cancelButton->setTouchListener([this, watch](engine::TouchEvent& event) {
    return watch ? onCancelTouch(*watch.get(), event) : true;
  });
}

bool Alerts::onConfirmTouch(AlertPopup& popup, const std::function<void()>& call,
                            engine::TouchEvent& event) {
  // OK acts on touch-down and does not remove the popup itself; that is left to the function it
  // calls.
  if (event.phase == TouchPhase::began) {
    lookHeld(*popup.confirmButton, *popup.confirmButtonTxt, true);
    if (event.stage) event.stage->setFocus(event.id, popup.confirmButton);
    // Last: it may clear this popup or show another.
    if (call) call();
  } else if (isEnd(event.phase)) {
    lookHeld(*popup.confirmButton, *popup.confirmButtonTxt, false);
    if (event.stage) event.stage->setFocus(event.id, nullptr);
  }
  return true;
}

bool Alerts::onCancelTouch(AlertPopup& popup, engine::TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    lookHeld(*popup.cancelButton, *popup.cancelButtonTxt, true);
    if (event.stage) event.stage->setFocus(event.id, popup.cancelButton);
    const engine::Watch<AlertPopup> watch(&popup);
    // This fade replaces whatever fade was under way, so the two never pull the alpha apart.
    popup.alertTrans.cancel();
    // Pressing CANCEL again during this fade starts its 500 ms afresh.
    popup.alertTrans = scope_.tween(popup, {{Property::alpha, 0}},
                                    {exitFadeMs, 0, engine::Easing::linear, [watch] {
                                       if (watch) watch->removeSelf();
                                     }});
  } else if (isEnd(event.phase)) {
    // The popup still exists while it fades, so a finger lifted in that time restores the button's
    // look.
    lookHeld(*popup.cancelButton, *popup.cancelButtonTxt, false);
    if (event.stage) event.stage->setFocus(event.id, nullptr);
  }
  return true;
}

}  // namespace tiltwick::libs
