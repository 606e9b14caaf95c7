// formed_level.cpp: noticing a formed level, the chime, and moving on once the pause is over.
#include "model/formed_level.h"

#include <cstdlib>

#include "model/asset_numbers.h"
#include "model/level_files.h"
#include "model/link_rule.h"
#include "model/links.h"
#include "platform/platform.h"

FormedTimerValues FormedTimer;

namespace {

// How long the formed board stays on the screen after the chime; the level moves on only once
// strictly more than this has passed.
constexpr std::int64_t FormedPauseMilliseconds = 2000;

// A level whose file stands but could not be read has an empty board, which is not its forming.
bool AllPiecesCompleteOnBoard() {
  return !LevelFileRefused && BoardFormed(CompleteCount, PieceCount(), CarryState.carrying);
}

// The pause is over: on to the next level, or to the ending after the last one.
LevelCheckResult LeaveFormedLevel() {
  FormedTimer.formed = false;
  ++LevelProgress;
  if (LevelProgress > LevelCount) {
    // After the last level the file keeps the number it held, normally the last level's.
    return LevelCheckResult::EndingFollows;
  }
  WriteProgressFile();
  return LevelCheckResult::NextLevel;
}

}  // namespace

LevelCheckResult CheckLevel() {
  if (!FormedTimer.formed && AllPiecesCompleteOnBoard()) {
    FormedTimer.formed = true;
    PlaySound(SoundId::Chime);
    FormedTimer.formedAt = Milliseconds();
  }
  if (!FormedTimer.formed ||
      std::llabs(Milliseconds() - FormedTimer.formedAt) <= FormedPauseMilliseconds) {
    return LevelCheckResult::KeepPlaying;
  }
  return LeaveFormedLevel();
}

void CutFormedPauseShort() {
  if (FormedTimer.formed) {
    LeaveFormedLevel();
  }
}
