// difficulty_curve.h: how well a run of levels rises in difficulty, measured by the grader's score.
#pragma once

#include <string>
#include <vector>

// The Spearman rank correlation between level number (1, 2, ...) and score: 1 when every level
// scores more than the one before. Equal scores share the mean of their ranks. 0 for fewer than
// two levels or when every score is the same.
double RankCorrelation(const std::vector<double>& scores);

// The rank correlation over the second half of the run: its last n / 2 levels.
double SecondHalfCorrelation(const std::vector<double>& scores);
int SecondHalfStart(int levels);  // the first level number of the second half

// The level numbers (1-based) from `firstLevel` on that score under a third of the median of the
// `window` levels before them.
std::vector<int> SuddenDrops(const std::vector<double>& scores, int firstLevel, int window);

// The level number (1-based) of the highest score; the first of equals.
int HardestLevel(const std::vector<double>& scores);

// What a shipped run of levels keeps to.
inline constexpr double LeastRankCorrelation = 0.95;
inline constexpr double LeastSecondHalfCorrelation = 0.9;
inline constexpr int FirstLevelWithoutDrops = 11;
inline constexpr int DropWindow = 5;
inline constexpr int HardestAmongLast = 5;

// Each rule of the curve the run breaks, in words; empty when it keeps them all.
std::vector<std::string> CurveProblems(const std::vector<double>& scores);
