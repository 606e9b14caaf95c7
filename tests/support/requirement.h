// requirement.h: what a test does when something it needs from the machine is missing.
//
// Locally a missing font or tool skips the test and says what to install. Under CI (the CI variable
// set) the same case fails: a run that skipped what it could not check must never come out green.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool RunningUnderCi() {
  const char* value = std::getenv("CI");
  if (value == nullptr) {
    return false;
  }
  const std::string_view text(value);
  return !text.empty() && text != "0" && text != "false";
}

// Ends the test when `available` is false: a failure under CI, a skip elsewhere.
#define REQUIRE_ON_MACHINE(available, whatIsMissing)                          \
  do {                                                                        \
    if (!(available)) {                                                       \
      if (RunningUnderCi()) {                                                 \
        FAIL() << whatIsMissing << " (CI is set, so this cannot be skipped)"; \
      }                                                                       \
      GTEST_SKIP() << whatIsMissing;                                          \
    }                                                                         \
  } while (false)
