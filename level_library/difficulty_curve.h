// difficulty_curve.h: how well a run of levels rises in difficulty, measured by the solver's
// effort.
#pragma once

#include <cstdint>
#include <vector>

// The Spearman rank correlation between level number (1, 2, ...) and effort: 1 when every level
// takes more effort than the one before. Equal efforts share the mean of their ranks. 0 for fewer
// than two levels or when every effort is the same.
double RankCorrelation(const std::vector<std::int64_t>& efforts);

// The level numbers (1-based) from `firstLevel` on whose effort is less than a third of the
// effort of the level before.
std::vector<int> SteepDrops(const std::vector<std::int64_t>& efforts, int firstLevel);

// What a shipped run of levels keeps to.
inline constexpr double LeastRankCorrelation = 0.9;
inline constexpr int FirstLevelWithoutSteepDrops = 10;
