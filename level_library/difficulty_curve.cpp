// difficulty_curve.cpp: rank correlation, sudden drops and the hardest level over a run of scores.
#include "level_library/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

// Ranks 1..n of the values, ties given the mean of the ranks they span.
std::vector<double> Ranks(const std::vector<double>& values) {
  // Sorts indices rather than values, so each rank can be written back to the place its value came
  // from.
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) {
      ++last;
    }
    // Positions are 0-based and ranks 1-based, hence the added one. For 10, 20, 20, 5 the two 20s
    // sit at positions 2 and 3 and share 2.5 + 1 = 3.5, and the ranks come out as 2, 3.5, 3.5, 1.
    const double mean = (static_cast<double>(first + last) / 2.0) + 1.0;
    for (std::size_t i = first; i <= last; ++i) {
      ranks[order[i]] = mean;
    }
    first = last + 1;
  }
  return ranks;
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty, since the even
// case reads the element before the middle; 1, 3, 5, 9 gives 4.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string Fixed(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

double RankCorrelation(const std::vector<double>& scores) {
  const std::size_t n = scores.size();
  if (n < 2) {
    return 0.0;
  }
  const std::vector<double> scoreRanks = Ranks(scores);
  // Tied ranks share their mean, which leaves the sum of the ranks unchanged, so this holds with
  // ties too.
  const double mean = (static_cast<double>(n) + 1.0) / 2.0;  // of both rank lists
  double covariance = 0.0;
  double levelSpread = 0.0;
  double scoreSpread = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double level = static_cast<double>(i + 1) - mean;
    const double score = scoreRanks[i] - mean;
    covariance += level * score;
    levelSpread += level * level;
    scoreSpread += score * score;
  }
  // When all scores are equal, each rank equals the mean and the division below would be 0 by 0.
  if (scoreSpread == 0.0) {
    return 0.0;
  }
  // For scores 1, 3, 2 the covariance is 1 and both spreads are 2, which gives 0.5.
  return covariance / std::sqrt(levelSpread * scoreSpread);
}

// With an odd count the middle level belongs to the first half: 40 levels start at 21, 41 levels
// at 22.
int SecondHalfStart(int levels) {
  return levels - levels / 2 + 1;
}

double SecondHalfCorrelation(const std::vector<double>& scores) {
  const auto start = static_cast<std::size_t>(SecondHalfStart(static_cast<int>(scores.size())) - 1);
  return RankCorrelation(
      std::vector<double>(scores.begin() + static_cast<std::ptrdiff_t>(start), scores.end()));
}

std::vector<int> SuddenDrops(const std::vector<double>& scores, int firstLevel, int window) {
  std::vector<int> drops;
  // Starting no earlier than window + 1 guarantees a full window before each level tested; with 11
  // and 5, the first one compares level 11 with levels 6 to 10.
  for (int level = std::max(firstLevel, window + 1); level <= static_cast<int>(scores.size());
       ++level) {
    const auto i = static_cast<std::size_t>(level - 1);
    const std::vector<double> before(scores.begin() + static_cast<std::ptrdiff_t>(i) - window,
                                     scores.begin() + static_cast<std::ptrdiff_t>(i));
    // The comparison is strict: against a median of 33, a score of 10 is a drop and 11, exactly a
    // third, is not.
    if (scores[i] * 3 < Median(before)) {
      drops.push_back(level);
    }
  }
  return drops;
}

// Returns 0, which is no level number, for an empty run.
int HardestLevel(const std::vector<double>& scores) {
  if (scores.empty()) {
    return 0;
  }
  return static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin()) + 1;
}

// Checks each rule on its own, so one run can break several. Runs of fewer than four levels always
// break the second-half rule, because RankCorrelation gives 0 for fewer than two scores.
std::vector<std::string> CurveProblems(const std::vector<double>& scores) {
  std::vector<std::string> problems;
  const int levels = static_cast<int>(scores.size());
  const double overall = RankCorrelation(scores);
  if (overall < LeastRankCorrelation) {
    problems.push_back("rank correlation of order and score " + Fixed("%.4f", overall) +
                       " is under " + Fixed("%.2f", LeastRankCorrelation));
  }
  const double second = SecondHalfCorrelation(scores);
  if (second < LeastSecondHalfCorrelation) {
    problems.push_back("rank correlation over levels " + std::to_string(SecondHalfStart(levels)) +
                       "-" + std::to_string(levels) + " " + Fixed("%.4f", second) + " is under " +
                       Fixed("%.2f", LeastSecondHalfCorrelation));
  }
  for (int level : SuddenDrops(scores, FirstLevelWithoutDrops, DropWindow)) {
    // "A third" and "five" are written out in words here, so they have to change together with
    // SuddenDrops and DropWindow.
    problems.push_back("level " + std::to_string(level) +
                       " scores under a third of the median of the five before it");
  }
  const int hardest = HardestLevel(scores);
  // Of 40 levels, 35 is too early and 36 is still among the last five.
  if (levels > 0 && hardest <= levels - HardestAmongLast) {
    problems.push_back("the hardest level, " + std::to_string(hardest) +
                       ", is not among the last " + std::to_string(HardestAmongLast));
  }
  return problems;
}
