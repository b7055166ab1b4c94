#pragma once
// How the stand-in ad services answer a request: the answers for the next requests, in order, and
// the one given when none is queued.
#include <deque>

namespace tiltwick::engine {

enum class AdOutcome { fill, fail, silent };

// How a stand-in answers one request.
struct AdScript {
  AdOutcome outcome = AdOutcome::fill;
  double delayMs = 500;  // until the answer ("loaded", "failed", "adStart")
  bool video = false;    // a video also reports "playbackBegan" and "playbackEnded"
};

class AdScripts {
 public:
  void queue(AdScript script) { queued_.push_back(script); }
  void setDefault(AdScript script) { default_ = script; }
  // The answer to the request being made now.
  AdScript next() {
    if (queued_.empty()) return default_;
    const AdScript script = queued_.front();
    queued_.pop_front();
    return script;
  }

 private:
  std::deque<AdScript> queued_;
  AdScript default_;
};

}  // namespace tiltwick::engine
