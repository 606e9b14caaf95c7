// grader.cpp: solves a level in tiers as a person does, counting what each tier needed.
//
// Deductions (singles, then subsets) run until none applies. Then a "what if" trial fixes one
// option on one node and deduces on; a trial that ends in a contradiction removes that option. Of
// all the trials that contradict, the one with the shortest chain is the one a person finds, so
// that one is taken (nearly: see ShortTrial) and deduction starts again. Only when no trial
// contradicts does the grader guess: it fixes an option on the node with the fewest and searches
// on, deducing at every step.
#include "level_library/grader.h"

#include <algorithm>
#include <bit>

#include "level_library/search_board.h"
#include "level_library/search_watch.h"

namespace {

// What each use of a technique adds to the score, by Technique: a pair is worth several singles,
// a triple more, since a person must hold more in mind at once.
constexpr std::array<double, TechniqueCount> TechniqueWeight = {0.2, 0.5, 1, 2, 5, 9, 6, 10};
constexpr double PerNode = 0.5;      // a bigger board takes longer to take in
constexpr double PerWhatIf = 20;     // setting up a trial and undoing it
constexpr double PerWhatIfStep = 3;  // each deduction held in mind during a trial
constexpr double PerGuess = 100;     // trial and error, the least satisfying step

struct Trial {
  int node = -1;
  int mask = 0;
  int chain = 0;  // deductions until the contradiction, the contradiction included
};

class Grader {
 public:
  Grader(const SearchBoard& board, SearchControl* control, bool matching)
      : board_(board), watch_(control), matching_(matching) {}

  bool Stopped() const { return watch_.End() != SearchEnd::Finished; }
  SearchEnd End() const { return watch_.End(); }
  void Publish() { watch_.Publish(steps_); }

  // Deduces until nothing applies, a contradiction is found, the grading must stop, or `most`
  // deductions were made; counts the techniques into `counts` when given. Returns the
  // number of deductions made.
  int Propagate(DeductionState& state, std::array<int, TechniqueCount>* counts,
                int most = 1 << 30) {
    int made = 0;
    for (;;) {
      if (made == most) {
        CheckContradiction(board_, state);
        break;
      }
      const std::optional<Technique> used = Deduce(board_, state, DeductionReach::Subsets);
      if (!used) {
        if (matching_ && !state.contradiction) {
          state.contradiction = MatchingRefusal(board_, state);
        }
        break;
      }
      ++made;
      if (counts != nullptr) {
        ++(*counts)[static_cast<std::size_t>(*used)];
      }
      if (!Go()) {
        break;
      }
    }
    return made;
  }

  // A trial with a short chain to a contradiction, if any trial contradicts: the first one (nodes
  // with fewer options first) whose chain fits a bound that doubles from 2 until one fits, so the
  // chain taken is at most twice the shortest. Trials that run past the bound are cut off there.
  std::optional<Trial> ShortTrial(const DeductionState& state) {
    std::vector<int> order;
    for (std::size_t n = 0; n < state.options.size(); ++n) {
      if (!std::has_single_bit(state.options[n])) {
        order.push_back(static_cast<int>(n));
      }
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return std::popcount(state.options[static_cast<std::size_t>(a)]) <
             std::popcount(state.options[static_cast<std::size_t>(b)]);
    });
    for (int bound = 2;; bound *= 2) {
      bool cutOff = false;  // some trial ran past the bound: a longer bound may still find one
      for (int n : order) {
        for (OptionSet rest = state.options[static_cast<std::size_t>(n)]; rest != 0;
             rest &= rest - 1) {
          DeductionState trial = state;
          const int mask = std::countr_zero(rest);
          Choose(trial, n, mask);
          const int made = Propagate(trial, nullptr, bound - 1);
          if (Stopped()) {
            return std::nullopt;
          }
          if (trial.contradiction) {
            return Trial{n, mask, made + 1};
          }
          cutOff = cutOff || made == bound - 1;
        }
      }
      if (!cutOff) {
        return std::nullopt;
      }
    }
  }

  // Guesses on the node with the fewest options, deducing after each guess, until the state
  // settles; true with `state` settled when an arrangement is found.
  bool Guess(DeductionState& state, int& guesses) {
    Propagate(state, nullptr);
    if (Stopped() || state.contradiction) {
      return false;
    }
    if (Settled(state)) {
      return true;
    }
    std::size_t fewest = 0;
    int fewestCount = 1 << 30;
    for (std::size_t n = 0; n < state.options.size(); ++n) {
      const int count = std::popcount(state.options[n]);
      if (count > 1 && count < fewestCount) {
        fewest = n;
        fewestCount = count;
      }
    }
    for (OptionSet rest = state.options[fewest]; rest != 0; rest &= rest - 1) {
      ++guesses;
      DeductionState branch = state;
      Choose(branch, static_cast<int>(fewest), std::countr_zero(rest));
      if (Guess(branch, guesses)) {
        state = branch;
        return true;
      }
      if (Stopped()) {
        return false;
      }
    }
    return false;
  }

 private:
  bool Go() {
    ++steps_;
    return watch_.Go(steps_);
  }

  const SearchBoard& board_;
  SearchWatch watch_;
  bool matching_;
  std::int64_t steps_ = 0;
};

Board BoardOf(const SearchBoard& board, const DeductionState& state) {
  Board solved;
  for (std::size_t n = 0; n < board.nodes.size(); ++n) {
    solved[board.nodes[n]] = std::countr_zero(state.options[n]);
  }
  return solved;
}

double Score(const Grade& grade) {
  double score = PerNode * grade.nodes;
  for (std::size_t t = 0; t < TechniqueWeight.size(); ++t) {
    score += TechniqueWeight[t] * grade.techniques[t];
  }
  return score + PerWhatIf * grade.whatIfs + PerWhatIfStep * grade.whatIfSteps +
         PerGuess * grade.guesses;
}

Tier TierOf(const Grade& grade) {
  if (grade.guesses > 0) {
    return Tier::Guess;
  }
  if (grade.whatIfs > 0) {
    return Tier::WhatIf;
  }
  for (Technique subset :
       {Technique::NodePair, Technique::NodeTriple, Technique::KindPair, Technique::KindTriple}) {
    if (grade.techniques[static_cast<std::size_t>(subset)] > 0) {
      return Tier::Subsets;
    }
  }
  return Tier::Singles;
}

}  // namespace

const char* TierName(Tier tier) {
  switch (tier) {
    case Tier::Singles:
      return "singles";
    case Tier::Subsets:
      return "subsets";
    case Tier::WhatIf:
      return "what-if";
    case Tier::Guess:
      return "guess";
  }
  return "?";
}

Grade GradeLevel(const Board& board, SearchControl* control) {
  const SearchBoard search = MakeSearchBoard(board);
  Grader grader(search, control, false);
  Grade grade;
  grade.nodes = static_cast<int>(search.nodes.size());
  int armsToNothing = 0;
  DeductionState state = StartDeduction(search, armsToNothing);
  grade.techniques[static_cast<std::size_t>(Technique::ArmToNothing)] = armsToNothing;
  for (;;) {
    grader.Propagate(state, &grade.techniques);
    if (grader.Stopped() || state.contradiction || Settled(state)) {
      break;
    }
    const std::optional<Trial> trial = grader.ShortTrial(state);
    if (!trial) {
      break;
    }
    state.options[static_cast<std::size_t>(trial->node)] &= ~(OptionSet{1} << trial->mask);
    ++grade.whatIfs;
    grade.whatIfSteps += trial->chain;
    grade.longestChain = std::max(grade.longestChain, trial->chain);
  }
  if (!grader.Stopped() && !state.contradiction && !Settled(state) &&
      !grader.Guess(state, grade.guesses) && !grader.Stopped()) {
    state.contradiction = "every guess leads to a contradiction";
  }
  grader.Publish();
  grade.tier = TierOf(grade);
  grade.score = Score(grade);
  if (grader.Stopped()) {
    grade.outcome = Grade::Outcome::Stopped;
    grade.end = grader.End();
  } else if (state.contradiction) {
    grade.outcome = Grade::Outcome::NoArrangement;
    grade.why = *state.contradiction;
  } else {
    grade.solved = BoardOf(search, state);
  }
  return grade;
}

std::string GradeVerdict(const Grade& grade) {
  switch (grade.outcome) {
    case Grade::Outcome::NoArrangement:
      return "no arrangement forms it: " + grade.why;
    case Grade::Outcome::Stopped:
      return grade.end == SearchEnd::Cancelled ? "grading cancelled" : "not graded within the time";
    case Grade::Outcome::Solved:
      break;
  }
  switch (grade.tier) {
    case Tier::Singles:
    case Tier::Subsets:
      return "solved by reasoning";
    case Tier::WhatIf:
      return "needs " + std::to_string(grade.whatIfs) + " what-if step" +
             (grade.whatIfs == 1 ? "" : "s");
    case Tier::Guess:
      return "needs guessing";
  }
  return "";
}

Outcome<> DeductionCheck(const Board& board) {
  const SearchBoard search = MakeSearchBoard(board);
  Grader grader(search, nullptr, true);
  int armsToNothing = 0;
  DeductionState state = StartDeduction(search, armsToNothing);
  grader.Propagate(state, nullptr);
  if (state.contradiction) {
    return Outcome<>::Failed(*state.contradiction);
  }
  return {};
}
