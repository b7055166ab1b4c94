#pragma once
// Reports that a stand-in service makes now and delivers later, on a clock of its own: each falls
// due a delay after it was made and is handed out in the order of due times (equal times in the
// order they were made). A report made while the due ones are being handled waits for the next
// takeDue, even with no delay.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace tiltwick::engine {

template <class Report>
class DelayedReports {
 public:
  // A negative or non-number delay counts as 0.
  void schedule(double delayMs, Report report) {
    const double delay = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
    waiting_.push_back({nowMs_ + delay, nextSequence_++, std::move(report)});
  }
  // A negative or non-number time moves nothing.
  void advance(double elapsedMs) {
    if (std::isfinite(elapsedMs) && elapsedMs > 0) nowMs_ += elapsedMs;
  }
  // Every report due now, taken out, in order.
  std::vector<Report> takeDue() {
    std::vector<Entry> due;
    auto isDue = [this](const Entry& e) { return e.atMs <= nowMs_; };
    std::copy_if(waiting_.begin(), waiting_.end(), std::back_inserter(due), isDue);
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), isDue), waiting_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
      return a.atMs != b.atMs ? a.atMs < b.atMs : a.sequence < b.sequence;
    });
    std::vector<Report> reports;
    reports.reserve(due.size());
    for (Entry& entry : due) reports.push_back(std::move(entry.report));
    return reports;
  }
  double nowMs() const { return nowMs_; }

 private:
  struct Entry {
    double atMs;
    long sequence;
    Report report;
  };
  double nowMs_ = 0;
  long nextSequence_ = 0;
  std::vector<Entry> waiting_;
};

}  // namespace tiltwick::engine
