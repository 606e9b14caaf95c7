// search_watch.h: the searching side of a SearchControl: counts steps, publishes the effort and
// looks at the clock only every so many steps, since reading it costs more than a step.
#pragma once

#include <cstdint>

#include "level_library/search_control.h"

// A step costs well under a microsecond on the boards the tools make, so a search that looks at
// the clock every this many steps sees a cancel within about a millisecond.
inline constexpr int SearchStepsPerClockLook = 1024;

class SearchWatch {
 public:
  explicit SearchWatch(SearchControl* control) : control_(control) {}

  // Called once per search step with the effort so far; false once the search must stop, and from
  // then on (the reason is in End()).
  bool Go(std::int64_t explored) {
    if (end_ != SearchEnd::Finished) {
      return false;
    }
    if (control_ == nullptr || ++steps_ < SearchStepsPerClockLook) {
      return true;
    }
    steps_ = 0;
    Publish(explored);
    end_ = StopReason(*control_);
    return end_ == SearchEnd::Finished;
  }

  // Adds the effort not yet published; call once when the search returns.
  void Publish(std::int64_t explored) {
    if (control_ != nullptr) {
      control_->explored.fetch_add(explored - published_, std::memory_order_relaxed);
      published_ = explored;
    }
  }

  SearchEnd End() const { return end_; }

 private:
  SearchControl* control_;
  std::int64_t published_ = 0;
  // The first step looks at the clock, so that a search started already cancelled or out of time
  // stops at once, however small its board.
  int steps_ = SearchStepsPerClockLook - 1;
  SearchEnd end_ = SearchEnd::Finished;
};
