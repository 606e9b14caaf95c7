// difficulty_report.h: the level tool's difficulty report: each level's grade, then the curve.
#pragma once

#include <string>
#include <vector>

#include "level_library/grader.h"

struct GradedLevel {
  std::string name;  // as the report names the level: its file
  Grade grade;
};

// One line: the level's tier, score, node count and the count of every technique.
std::string GradeLine(const GradedLevel& level);

// A line per level, then the rank correlations of order and score (overall and over the second
// half), the sudden drops, whether the hardest level is among the last five, and the levels that
// need a guess. A level the grader could not finish leaves the curve out, since it has no score.
std::string DifficultyReport(const std::vector<GradedLevel>& levels);
