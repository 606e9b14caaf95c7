// difficulty_curve.cpp: rank correlation and steep drops over a run of level efforts.
#include "level_library/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Ranks 1..n of the values, ties given the mean of the ranks they span.
std::vector<double> Ranks(const std::vector<std::int64_t>& values) {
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
    const double mean = (static_cast<double>(first + last) / 2.0) + 1.0;
    for (std::size_t i = first; i <= last; ++i) {
      ranks[order[i]] = mean;
    }
    first = last + 1;
  }
  return ranks;
}

}  // namespace

double RankCorrelation(const std::vector<std::int64_t>& efforts) {
  const std::size_t n = efforts.size();
  if (n < 2) {
    return 0.0;
  }
  const std::vector<double> effortRanks = Ranks(efforts);
  const double mean = (static_cast<double>(n) + 1.0) / 2.0;  // of both rank lists
  double covariance = 0.0;
  double levelSpread = 0.0;
  double effortSpread = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double level = static_cast<double>(i + 1) - mean;
    const double effort = effortRanks[i] - mean;
    covariance += level * effort;
    levelSpread += level * level;
    effortSpread += effort * effort;
  }
  if (effortSpread == 0.0) {
    return 0.0;
  }
  return covariance / std::sqrt(levelSpread * effortSpread);
}

std::vector<int> SteepDrops(const std::vector<std::int64_t>& efforts, int firstLevel) {
  std::vector<int> drops;
  for (std::size_t i = 1; i < efforts.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    if (level >= firstLevel && efforts[i] * 3 < efforts[i - 1]) {
      drops.push_back(level);
    }
  }
  return drops;
}
