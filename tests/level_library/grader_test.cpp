// grader_test.cpp: the person-like grader on small boards whose solving steps are worked out by
// hand, and the refusal its deductions give.
#include <gtest/gtest.h>

#include <tuple>

#include "level_library/generator.h"
#include "level_library/grade_aim.h"
#include "level_library/grader.h"
#include "level_library/level_text.h"
#include "level_library/quick_refusal.h"
#include "level_library/solver.h"
#include "tests/level_library/crafted_boards.h"

namespace {

// A chain along row 4: the ends have one neighbour each, so every piece is forced in turn.
Board Chain() {
  return Holding({{{5, 4}, 2}, {{6, 4}, 18}, {{7, 4}, 18}, {{8, 4}, 16}});
}

// Four nodes in a row (5..8, 5) and one above the right end, (8, 4). The down-right piece fits
// only above, so the left-and-up-left piece goes below it; that leaves the right piece, the
// straight piece and the gap for the row's first three nodes. Every single now allows two or three
// pieces on each: only the trial "the right piece at the left end" shows that the straight piece
// would then be needed twice.
Board OneTrial() {
  return Holding({{{8, 4}, 4}, {{5, 5}, 0}, {{6, 5}, 2}, {{7, 5}, 18}, {{8, 5}, 48}});
}

// A link that fits in two places along a row of three: no reason picks one, so a guess must.
Board TwoPlaces() {
  return Holding({{{5, 4}, 2}, {{6, 4}, 0}, {{7, 4}, 16}});
}

// Generated levels whose singles stall until two nodes (or two pieces) are taken together.
Board NodePair() {
  return Holding({{{6, 2}, 12},
                  {{7, 2}, 0},
                  {{5, 3}, 3},
                  {{6, 3}, 50},
                  {{7, 3}, 18},
                  {{8, 3}, 16},
                  {{7, 4}, 0}});
}
Board PiecePair() {
  return Holding({{{6, 2}, 4},
                  {{7, 2}, 10},
                  {{8, 2}, 24},
                  {{5, 3}, 2},
                  {{6, 3}, 49},
                  {{7, 3}, 1},
                  {{7, 4}, 0}});
}

TEST(Grader, NeedsTheTierEachBoardWasMadeFor) {
  struct Case {
    const char* what;
    Board board;
    Tier tier;
    const char* verdict;
  };
  const Case cases[] = {
      {"a chain forced from its ends", Chain(), Tier::Singles, "solved by reasoning"},
      {"two nodes share two pieces", NodePair(), Tier::Subsets, "solved by reasoning"},
      {"two pieces share two nodes", PiecePair(), Tier::Subsets, "solved by reasoning"},
      {"one trial", OneTrial(), Tier::WhatIf, "needs 1 what-if step"},
      {"two places for one link", TwoPlaces(), Tier::Guess, "needs guessing"},
  };
  for (const Case& c : cases) {
    const Grade grade = GradeLevel(c.board);
    ASSERT_EQ(grade.outcome, Grade::Outcome::Solved) << c.what;
    EXPECT_EQ(grade.tier, c.tier) << c.what << ": " << TierName(grade.tier);
    EXPECT_EQ(GradeVerdict(grade), c.verdict) << c.what;
    EXPECT_TRUE(Formed(grade.solved)) << c.what;
    EXPECT_EQ(PieceMasks(grade.solved).size(), PieceMasks(c.board).size()) << c.what;
    EXPECT_EQ(NodeCells(grade.solved), NodeCells(c.board)) << c.what;
  }
}

TEST(Grader, CountsTheTechniquesEachBoardNeeds) {
  const Grade chain = GradeLevel(Chain());
  EXPECT_EQ(chain.whatIfs + chain.guesses, 0);
  EXPECT_GT(chain.techniques[static_cast<std::size_t>(Technique::ArmPartner)], 0);
  const Grade nodes = GradeLevel(NodePair());
  EXPECT_EQ(nodes.techniques[static_cast<std::size_t>(Technique::NodePair)], 1);
  const Grade pieces = GradeLevel(PiecePair());
  EXPECT_EQ(pieces.techniques[static_cast<std::size_t>(Technique::KindPair)], 1);
  const Grade trial = GradeLevel(OneTrial());
  EXPECT_EQ(trial.whatIfs, 1);
  EXPECT_GE(trial.whatIfSteps, 2);  // the straight piece, then the second one it would need
  EXPECT_EQ(trial.longestChain, trial.whatIfSteps);
  const Grade guess = GradeLevel(TwoPlaces());
  EXPECT_GE(guess.guesses, 1);
}

// On boards of about the same size, each tier scores above the one before.
TEST(Grader, ScoresRiseWithTheTier) {
  const double chain = GradeLevel(Chain()).score;
  const double pair = GradeLevel(NodePair()).score;
  const double trial = GradeLevel(OneTrial()).score;
  const double guess = GradeLevel(TwoPlaces()).score;
  EXPECT_LT(chain, pair);
  EXPECT_LT(pair, trial);
  EXPECT_LT(trial, guess);
}

TEST(Grader, FindsTheOnlyArrangementOfALevel) {
  for (const Board& board : {Chain(), NodePair(), PiecePair(), OneTrial()}) {
    const SolveResult solved = SolveLevel(board, 2);
    ASSERT_EQ(solved.solutions, 1);
    EXPECT_EQ(GradeLevel(board).solved, solved.found.front());
  }
}

TEST(Grader, SaysWhenNoArrangementFormsTheBoard) {
  // Deduction contradicts at once on the first; only guessing to the end shows the second.
  const Grade deduced =
      GradeLevel(Holding({{{6, 3}, 16}, {{6, 4}, 33}, {{7, 3}, 2}, {{7, 4}, 12}}));
  EXPECT_EQ(deduced.outcome, Grade::Outcome::NoArrangement);
  EXPECT_EQ(GradeVerdict(deduced),
            "no arrangement forms it: nodes (6, 3) and (6, 4) can each take only the piece with an "
            "arm right");
  const Grade guessed = GradeLevel(UnformableThirtyNodes());
  EXPECT_EQ(guessed.outcome, Grade::Outcome::NoArrangement);
  EXPECT_EQ(guessed.tier, Tier::Guess);
}

TEST(Grader, StopsWhenCancelled) {
  SearchControl cancelled;
  cancelled.cancelled = true;
  const Grade grade = GradeLevel(UnformableThirtyNodes(), &cancelled);
  EXPECT_EQ(grade.outcome, Grade::Outcome::Stopped);
  EXPECT_EQ(GradeVerdict(grade), "grading cancelled");
}

// Boards whose arms pair up by count and have room, so the counting refusals pass them, but
// whose deductions contradict: refused with the deduction's reason, and truly without an
// arrangement.
TEST(DeductionRefusal, RefusesWhatDeductionShowsCannotBeFormed) {
  struct Case {
    const char* what;
    Board board;
    const char* reason;  // empty when the board must pass
  };
  const Case cases[] = {
      {"two nodes that only the one right-arm piece fits",
       Holding({{{6, 3}, 16}, {{6, 4}, 33}, {{7, 3}, 2}, {{7, 4}, 12}}),
       "no arrangement forms it: "
       "nodes (6, 3) and (6, 4) can each take only the piece with an arm right"},
      {"a piece that fits nowhere",
       Holding({{{5, 3}, 0}, {{6, 3}, 0}, {{6, 4}, 20}, {{6, 5}, 36}, {{7, 4}, 32}, {{8, 3}, 2}}),
       "no arrangement forms it: "
       "no node can take the piece with arms down-right and up-left"},
      {"more nodes must stay free than there are free nodes",
       Holding({{{5, 3}, 0}, {{5, 4}, 10}, {{6, 3}, 0}, {{6, 4}, 17}}),
       "no arrangement forms it: "
       "nodes (5, 3), (5, 4) and (6, 3) must all stay free, but only 2 nodes are left free"},
      {"a formable chain", Chain(), ""},
      {"a level that needs a trial", OneTrial(), ""},
  };
  for (const Case& c : cases) {
    const Outcome<> deduced = DeductionCheck(c.board);
    const std::string reason = deduced ? "" : "no arrangement forms it: " + deduced.reason();
    EXPECT_EQ(reason, c.reason) << c.what;
    EXPECT_EQ(QuickCheck(c.board).reason(), reason) << c.what;
    EXPECT_EQ(QuickCheckInBareWords(c.board).reason(), deduced.reason()) << c.what;
    if (!deduced) {
      EXPECT_EQ(SolveLevel(c.board, 1).solutions, 0) << c.what;
    }
  }
}

}  // namespace

namespace {

TEST(GradeAim, ReadsTheLevelToolsTierAndScoreOptions) {
  struct Case {
    const char* tier;
    const char* scores;
    bool ok;
    Tier lowest;
    Tier highest;
    double least;
    double most;
  };
  const Case cases[] = {
      {"reasoning", "10-40", true, Tier::Singles, Tier::Subsets, 10, 40},
      {"whatif", "100-", true, Tier::WhatIf, Tier::WhatIf, 100, 1e300},
      {"subsets", "-30.5", true, Tier::Subsets, Tier::Subsets, 0, 30.5},
      {"guess", "5-5", true, Tier::Guess, Tier::Guess, 5, 5},
      {"what-if", "1-2", false, Tier::Singles, Tier::Guess, 0, 1e300},
      {"singles", "40-10", false, Tier::Singles, Tier::Singles, 0, 1e300},
      {"singles", "ten", false, Tier::Singles, Tier::Singles, 0, 1e300},
  };
  for (const Case& c : cases) {
    GradeAim aim;
    const bool ok = AimAtTier(c.tier, aim) && AimAtScores(c.scores, aim);
    EXPECT_EQ(ok, c.ok) << c.tier << " " << c.scores;
    EXPECT_EQ(aim.lowest, c.lowest) << c.tier;
    EXPECT_EQ(aim.highest, c.highest) << c.tier;
    if (ok) {
      EXPECT_EQ(aim.leastScore, c.least) << c.scores;
      EXPECT_EQ(aim.mostScore, c.most) << c.scores;
    }
  }
}

TEST(GradeAim, TheGeneratorMakesOnlyLevelsOfTheTierAndScoresAimedAt) {
  for (auto [tier, least, most] :
       {std::tuple{"subsets", 0.0, 1e300}, std::tuple{"whatif", 50.0, 300.0}}) {
    GeneratorSettings settings;
    settings.seed = 5;
    settings.nodes = 12;
    settings.pieces = 10;
    settings.aim = GradeAim{};
    ASSERT_TRUE(AimAtTier(tier, *settings.aim));
    settings.aim->leastScore = least;
    settings.aim->mostScore = most;
    const auto generated = GenerateLevel(settings);
    ASSERT_TRUE(generated) << tier;
    ASSERT_TRUE(generated->grade) << tier;
    // Graded afresh from its start, the level hits the aim too.
    const Grade grade = GradeLevel(generated->level.start);
    EXPECT_TRUE(settings.aim->Hits(grade))
        << tier << " " << TierName(grade.tier) << " " << grade.score;
    EXPECT_EQ(grade.score, generated->grade->score) << tier;
  }
}

}  // namespace
