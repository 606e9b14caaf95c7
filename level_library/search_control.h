// search_control.h: how a caller on another thread follows, limits and stops a level search.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// Shared between the thread that runs a search and the one that watches it. The search reads
// `cancelled` and the clock every few hundred steps, so a cancel or a passed deadline takes effect
// within milliseconds; it adds its effort to `explored` as it goes (at least every few thousand
// steps), so a watcher sees the work so far. One control may serve several searches in turn (the
// generator passes its own to every proof): `explored` then sums them all.
struct SearchControl {
  std::atomic<bool> cancelled{false};
  std::atomic<std::int64_t> explored{0};
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

enum class SearchEnd { Finished, OutOfTime, Cancelled };

// Why a search under `control` should stop now, or Finished when it may go on. Reads the clock.
inline SearchEnd StopReason(const SearchControl& control) {
  if (control.cancelled.load(std::memory_order_relaxed)) {
    return SearchEnd::Cancelled;
  }
  if (std::chrono::steady_clock::now() >= control.deadline) {
    return SearchEnd::OutOfTime;
  }
  return SearchEnd::Finished;
}

// A control with a budget of `seconds` from now.
inline void SetBudget(SearchControl& control, double seconds) {
  control.deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds));
}
