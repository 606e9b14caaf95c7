// grader.h: grades a level the way a person solves it: deductions first, then one-step "what if"
// trials, then guesses; and from that, one difficulty score.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "level_library/board.h"
#include "level_library/deduction.h"
#include "level_library/search_control.h"
#include "platform/system/outcome.h"

// The hardest kind of step a level needs, easiest first.
enum class Tier { Singles, Subsets, WhatIf, Guess };
const char* TierName(Tier tier);  // "singles", "subsets", "what-if", "guess"

struct Grade {
  Tier tier = Tier::Singles;
  std::array<int, TechniqueCount> techniques{};  // uses of each technique, by Technique
  int whatIfs = 0;       // options removed by a trial that ended in a contradiction
  int whatIfSteps = 0;   // deductions those trials made, all together
  int longestChain = 0;  // the most deductions one trial needed
  int guesses = 0;       // choices made without a reason, wrong ones included
  int nodes = 0;
  double score = 0;
  // Solved: the level's arrangement was found; NoArrangement: none exists (`why` says why);
  // Stopped: the control stopped the grading (`end` says how).
  enum class Outcome { Solved, NoArrangement, Stopped } outcome = Outcome::Solved;
  std::string why;
  Board solved;  // the arrangement found, when solved
  SearchEnd end = SearchEnd::Finished;
};

// Grades the level on the board's nodes and pieces (where they stand now does not matter). With a
// control, the grading stops when it is cancelled or its deadline passes.
Grade GradeLevel(const Board& board, SearchControl* control = nullptr);

// The verdict a level maker reads: "solved by reasoning", "needs 3 what-if steps", "needs
// guessing", "no arrangement forms it: ..." or "not graded within the time".
std::string GradeVerdict(const Grade& grade);

// Done unless deduction (singles, subsets and a matching of pieces to nodes) reaches a
// contradiction on the board without a search or a trial; the reason is that contradiction in bare
// words. Takes milliseconds.
Outcome<> DeductionCheck(const Board& board);
