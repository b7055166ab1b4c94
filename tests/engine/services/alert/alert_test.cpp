/*
 * Checks that ScriptedAlert answers alerts from a scripted queue, and from pump instead of from
 * showAlert. Showing an alert records it and leaves it pending; pump then pairs pending alerts, in
 * the order shown, with the queued answers, falls back to cancelled once the queue is empty, and
 * calls each completion. The fixture shows alerts with three buttons and collects the choices.
 */
#include <gtest/gtest.h>

#include "engine/services/alert/scripted_alert.h"

namespace tiltwick::engine {
namespace {

const std::vector<std::string> ratingButtons = {"Rate it now", "Remind me later", "No thanks"};

class ScriptedAlertTest : public ::testing::Test {
 protected:
  ScriptedAlert alert;
  std::vector<AlertChoice> answers;

  void show(const std::string& title) {
    alert.showAlert(title, "How have you liked it so far?", ratingButtons,
                    [this](const AlertChoice& choice) { answers.push_back(choice); });
  }
};

TEST_F(ScriptedAlertTest, TheAnswerComesFromPumpNotFromTheCall) {
  alert.queueButton(2);
  show("Please Rate This App");
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(alert.hasPending());

  alert.pump();
  // Buttons count from 1, so this is "Remind me later".
  EXPECT_EQ(answers, std::vector<AlertChoice>{AlertChoice::clicked(2)});
  EXPECT_FALSE(alert.hasPending());
  // An answered alert is closed, so a further pump must not call its completion again.
  alert.pump();
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ScriptedAlertTest, AnswersFollowTheScriptThenDefaultToCancelled) {
  alert.queueButton(1);
  alert.queueAnswer(AlertChoice::clicked(3));
  for (const char* title : {"one", "two", "three"}) show(title);
  // One pump answers all three open alerts: the first two take the queued 1 and 3, the third finds
  // the queue empty.
  alert.pump();
  EXPECT_EQ(answers, (std::vector<AlertChoice>{AlertChoice::clicked(1), AlertChoice::clicked(3),
                                               AlertChoice::cancelled()}));
  EXPECT_EQ(answers.back().action, AlertAction::cancelled);
}

// An answer is checked against the buttons of the alert it meets, not when it is queued.
TEST_F(ScriptedAlertTest, AnAnswerNamingNoButtonOfItsAlertIsAFaultAndLeavesItOpen) {
  const struct {
    int button;
    std::vector<std::string> buttons;
    std::string fault;
  } cases[] = {
      {4, ratingButtons, "line 7: answer 4 names no button of the alert \"t\", which has 3 buttons"},
      {2147483647, ratingButtons,
       "line 7: answer 2147483647 names no button of the alert \"t\", which has 3 buttons"},
      {-1, ratingButtons, "line 7: answer -1 names no button of the alert \"t\", which has 3 buttons"},
      {2, {"OK"}, "line 7: answer 2 names no button of the alert \"t\", which has 1 button"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ScriptedAlert fresh;
    std::vector<AlertChoice> heard;
    // The second argument says where the answer came from, and the fault text begins with it.
    fresh.queueAnswer(AlertChoice::clicked(c.button), "line 7");
    EXPECT_FALSE(fresh.fault());
    fresh.showAlert("t", "", c.buttons, [&](const AlertChoice& choice) { heard.push_back(choice); });
    // Without the fault this alert would get the default cancelled answer, so it shows that a
    // fault stops the alerts behind it too.
    fresh.showAlert("later", "", c.buttons, [&](const AlertChoice& choice) { heard.push_back(choice); });
    fresh.pump();
    // A second pump must neither clear the fault nor resume answering.
    fresh.pump();
    EXPECT_EQ(fresh.fault(), c.fault);
    EXPECT_TRUE(heard.empty());  // neither the alert it met nor a later one is answered
    EXPECT_TRUE(fresh.hasPending());
  }
}

TEST_F(ScriptedAlertTest, EveryAlertShownIsRecorded) {
  show("Please Rate This App");
  alert.pump();
  ASSERT_EQ(alert.shownAlerts().size(), 1u);
  EXPECT_EQ(alert.shownAlerts()[0],
            (AlertRecord{"Please Rate This App", "How have you liked it so far?", ratingButtons}));
}

TEST_F(ScriptedAlertTest, AnAlertShownByACompletionWaitsForTheNextPump) {
  // This completion adds nothing to answers, so the one answer counted at the end belongs to
  // "second". It is cancelled by default, as nothing is queued.
  alert.showAlert("first", "", {"OK"}, [this](const AlertChoice&) { show("second"); });
  alert.pump();
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(alert.hasPending());
  alert.pump();
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ScriptedAlertTest, AHeldAlertStaysOpenUntilReleased) {
  alert.holdAnswers(true);
  alert.queueButton(3);
  show("held");
  // Pumping while held must not use up the queued 3, which is still there to answer the alert
  // after the release.
  alert.pump();
  alert.pump();
  EXPECT_TRUE(answers.empty());

  alert.holdAnswers(false);
  alert.pump();
  EXPECT_EQ(answers, std::vector<AlertChoice>{AlertChoice::clicked(3)});
}

}  // namespace
}  // namespace tiltwick::engine
