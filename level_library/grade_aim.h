// grade_aim.h: the grades a generated level is aimed at: a range of tiers and of scores.
#pragma once

#include <optional>
#include <string>

#include "level_library/grader.h"

struct GradeAim {
  Tier lowest = Tier::Singles;
  Tier highest = Tier::Guess;
  double leastScore = 0;
  double mostScore = 1e300;
  bool Hits(const Grade& grade) const;
};

// Sets the aim's tiers from a name: "singles", "subsets", "whatif" or "guess" for that tier alone,
// "reasoning" for singles or subsets. False for any other name.
bool AimAtTier(const std::string& name, GradeAim& aim);
// Sets the aim's scores from "MIN-MAX" (either may be left out: "-40", "100-"). False when the
// text is not that form, or MIN is over MAX.
bool AimAtScores(const std::string& range, GradeAim& aim);
