// formed_level.h: noticing the formed level, the pause after the chime, and moving on.
#pragma once

#include <cstdint>

// Per level: set when the level is formed, with the clock reading at that moment.
struct FormedTimerValues {
  bool formed = false;
  std::int64_t formedAt = 0;
  bool operator==(const FormedTimerValues&) const = default;
};
extern FormedTimerValues FormedTimer;

enum class LevelCheckResult { KeepPlaying, NextLevel, EndingFollows };

// Once per frame after presenting: detects the formed level (chime), and after more than 2000 ms
// advances LevelProgress, writing the progress file when that level exists.
LevelCheckResult CheckLevel();
// For a game that ends while a formed level pauses: ends the pause at once, raising LevelProgress
// and storing it exactly as when the pause runs out, so the formed level is not lost. Does nothing
// while no level is formed.
void CutFormedPauseShort();
