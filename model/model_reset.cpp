// model_reset.cpp: every piece of model state, back to the value it holds when the run begins.
#include "model/model_reset.h"

#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"

void ResetModel() {
  LevelProgress = 0;
  LevelCount = 0;
  ProgressFileKept = false;
  LevelFileRefused = false;
  BoardOrigin = {};
  ArmOffsetTable = {};
  NodeGrid = {};
  PieceTable = {};
  PlacementGrid = {};
  CarryState = {};
  ClickLatch = false;
  GlowPulse = {};
  CompleteFlags = {};
  CompleteCount = 0;
  FormedTimer = {};
}
