#include "engine/services/alert/alert.h"

#include <cstddef>

namespace tiltwick::engine {

void Alert::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                      AlertCompletion completion) {
  if (trace_) trace_("alert " + title);
  AlertRecord record{std::move(title), std::move(message), std::move(buttons)};
  shown_.add(record);
  pending_.push_back({std::move(record), std::move(completion)});
}

void Alert::pump() {
  std::vector<Pending> due;
  due.swap(pending_);
  std::size_t next = 0;
  for (; next < due.size(); ++next) {
    AlertChoice choice;
    if (!answer(due[next].alert, choice)) break;  // later ones wait behind the open one
    if (due[next].completion) due[next].completion(choice);
  }
  // Unanswered alerts go back in front of any that the completions queued.
  pending_.insert(pending_.begin(), std::make_move_iterator(due.begin() + next),
                  std::make_move_iterator(due.end()));
}

}  // namespace tiltwick::engine
