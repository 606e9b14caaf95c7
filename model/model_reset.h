// model_reset.h: putting every piece of model state back to its start-of-run value.
#pragma once

// Whole-run, per-level and per-frame state alike: the level numbers, the board geometry, the grids,
// the pieces, the carry, the click latch, the glow, the completeness flags and the formed timer.
// Start-up calls it before anything reads the model; tests call it before each case.
void ResetModel();
