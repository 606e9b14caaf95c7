// difficulty_report.cpp: formats the grader's results and the curve rules for the level tool.
#include "level_library/difficulty_report.h"

#include <cstdio>

#include "level_library/difficulty_curve.h"

namespace {

// Turns graded levels into plain text: one line per level, then the figures of the whole run.
// DifficultyReport takes each line from GradeLine while it collects the scores, and a level's
// position in the list serves as its number. The curve figures are computed by the
// difficulty_curve functions and printed beside their limits, without a verdict on the
// correlations. Format requires a format string with exactly one double and cuts its result at 47
// characters.
std::string Format(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Each number brings its own leading space, so a label passed before it ends at the colon.
std::string Numbers(const std::vector<int>& levels) {
  std::string text;
  for (int level : levels) {
    text += " " + std::to_string(level);
  }
  return levels.empty() ? " none" : text;
}

}  // namespace

std::string GradeLine(const GradedLevel& level) {
  const Grade& grade = level.grade;
  // Without a solution the line carries just the verdict, with no score or technique counts.
  if (grade.outcome != Grade::Outcome::Solved) {
    return level.name + ": " + GradeVerdict(grade) + "\n";
  }
  std::string line = level.name + ": " + TierName(grade.tier) + " score " +
                     Format("%.1f", grade.score) + " nodes " + std::to_string(grade.nodes);
  // The cast relies on the enumerators running from 0 to TechniqueCount - 1, in the same order as
  // the grade's technique counts.
  for (int t = 0; t < TechniqueCount; ++t) {
    line += std::string(" ") + TechniqueName(static_cast<Technique>(t)) + " " +
            std::to_string(grade.techniques[static_cast<std::size_t>(t)]);
  }
  line += " what-if " + std::to_string(grade.whatIfs) + " (steps " +
          std::to_string(grade.whatIfSteps) + ", longest " + std::to_string(grade.longestChain) +
          ") guesses " + std::to_string(grade.guesses) + "\n";
  return line;
}

std::string DifficultyReport(const std::vector<GradedLevel>& levels) {
  std::string report;
  std::vector<double> scores;
  std::vector<int> guessing;
  bool complete = true;
  for (const GradedLevel& level : levels) {
    report += GradeLine(level);
    complete = complete && level.grade.outcome == Grade::Outcome::Solved;
    // Pushed even for a level that was not solved, so that the size of `scores` stays equal to the
    // current level number, which the next step uses.
    scores.push_back(level.grade.score);
    if (level.grade.tier == Tier::Guess) {
      guessing.push_back(static_cast<int>(scores.size()));
    }
  }
  // One unsolved level is enough to leave out the curve; the lines already written for the levels
  // are still returned.
  if (!complete) {
    return report + "some levels were not graded: no curve\n";
  }
  const int count = static_cast<int>(levels.size());
  report += "rank correlation (Spearman) of level order and score: " +
            Format("%.4f", RankCorrelation(scores)) + " (at least " +
            Format("%.2f", LeastRankCorrelation) + ")\n";
  report += "over the second half (levels " + std::to_string(SecondHalfStart(count)) + "-" +
            std::to_string(count) + "): " + Format("%.4f", SecondHalfCorrelation(scores)) +
            " (at least " + Format("%.2f", LeastSecondHalfCorrelation) + ")\n";
  report += "levels from " + std::to_string(FirstLevelWithoutDrops) +
            " on scoring under a third of the median of the " + std::to_string(DropWindow) +
            " before:" + Numbers(SuddenDrops(scores, FirstLevelWithoutDrops, DropWindow)) + "\n";
  const int hardest = HardestLevel(scores);
  // HardestLevel gives 0 for an empty list, and the test on `count` keeps that from being used as
  // index -1. The cut is the same as in CurveProblems: of 40 levels, 36 to 40 count as among the
  // last five.
  report += "hardest level: " + std::to_string(hardest) + " (score " +
            Format("%.1f", count > 0 ? scores[static_cast<std::size_t>(hardest - 1)] : 0.0) +
            "), " + (hardest > count - HardestAmongLast ? "among" : "not among") + " the last " +
            std::to_string(HardestAmongLast) + "\n";
  report += "levels that need a guess:" + Numbers(guessing) + "\n";
  return report;
}
