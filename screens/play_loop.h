// play_loop.h: the frame loop of the play screen for one level.
#pragma once

enum class PlayLoopOutcome { Escape, NextLevel, EndingFollows };

// Runs frames until Escape, or until the formed level gives way to the next level or to the ending.
PlayLoopOutcome RunPlayLoop();
