// grade_aim.cpp: whether a grade hits an aim, and the aim read from the level tool's options.
#include "level_library/grade_aim.h"

#include <cstdlib>

namespace {

// A number filling all of `text`; an empty text gives `empty`.
std::optional<double> Number(const std::string& text, double empty) {
  if (text.empty()) {
    return empty;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Refuses text where no number was read (`end` has not moved), text left over after it, as in
  // "12x", and negatives. Written as !(value >= 0), the test also refuses NaN, which value < 0
  // would let through.
  if (end == text.c_str() || *end != '\0' || !(value >= 0)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// Both ranges include their ends. A stopped grade misses whatever its tier and score.
bool GradeAim::Hits(const Grade& grade) const {
  return grade.outcome == Grade::Outcome::Solved && grade.tier >= lowest && grade.tier <= highest &&
         grade.score >= leastScore && grade.score <= mostScore;
}

bool AimAtTier(const std::string& name, GradeAim& aim) {
  const struct {
    const char* name;
    Tier lowest;
    Tier highest;
  } tiers[] = {{"singles", Tier::Singles, Tier::Singles},
               {"subsets", Tier::Subsets, Tier::Subsets},
               {"reasoning", Tier::Singles, Tier::Subsets},
               {"whatif", Tier::WhatIf, Tier::WhatIf},
               {"guess", Tier::Guess, Tier::Guess}};
  for (const auto& tier : tiers) {
    if (name == tier.name) {
      aim.lowest = tier.lowest;
      aim.highest = tier.highest;
      return true;
    }
  }
  return false;
}

bool AimAtScores(const std::string& range, GradeAim& aim) {
  // Splits at the first dash: "-40" gives 0 to 40, "100-" gives 100 to 1e300, and "10--5" is
  // refused because its second half reads as -5.
  const std::size_t dash = range.find('-');
  if (dash == std::string::npos) {
    return false;
  }
  const std::optional<double> least = Number(range.substr(0, dash), 0);
  const std::optional<double> most = Number(range.substr(dash + 1), 1e300);
  if (!least || !most || *least > *most) {
    return false;
  }
  // Set only after both halves pass, so a refused range leaves the aim unchanged.
  aim.leastScore = *least;
  aim.mostScore = *most;
  return true;
}
