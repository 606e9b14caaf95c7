// editor_screen.cpp: the editor's frame loop: input, the level in the model, the drawing.
#include "editor/editor_screen.h"

#include <algorithm>

#include "editor/editor_drawing.h"
#include "editor/editor_keys.h"
#include "editor/editor_searches.h"
#include "editor/editor_state.h"
#include "editor/play_from_editor.h"
#include "editor/search_worker.h"
#include "frame_parts/input_sample.h"
#include "level_library/model_view.h"
#include "level_library/safe_area.h"
#include "model/board_geometry.h"
#include "model/level_files.h"
#include "platform/platform.h"
#include "render/backdrop.h"

namespace {

// Whole run: what the backdrop was composed for.
struct ComposedBackdrop {
  std::int64_t level = -1;
  std::int64_t count = -1;
};
ComposedBackdrop Composed;

constexpr Rgb SafePositionColour{200, 225, 255};
constexpr Rgb OutsidePositionColour{90, 90, 100};
constexpr std::int64_t PositionDotRadius = 2;

// Every lattice position without a node shows as a dot to click, composed into the backdrop: pale
// inside the safe area, dim outside it, where some display from 1280 x 720 up cuts a piece.
void DrawLatticePositions() {
  const Board& shown = StartOf(Editor.level);
  for (std::int64_t index = 0; index < GridCells; ++index) {
    const GridCell cell = CellAt(index);
    if (shown[cell] == NoNode) {
      const ScreenPoint centre = NodeCentre(cell.column, cell.row);
      DrawDisc(centre.x, centre.y, PositionDotRadius,
               CellPlayable(cell) ? SafePositionColour : OutsidePositionColour);
    }
  }
}

// The level count the caption shows: a new level already counts, as the game will once it is saved.
std::int64_t CaptionCount() {
  return std::max(LevelCount, Editor.levelNumber);
}

// Puts the board on show into the model, composing the backdrop again when its nodes, its level
// or the level count changed.
void ShowLevel() {
  const Board& shown = StartOf(Editor.level);
  const bool recompose = NodesDifferFromModel(shown) || Composed.level != Editor.levelNumber ||
                         Composed.count != CaptionCount();
  ShowBoardInModel(shown);
  if (recompose) {
    ComposeLevelBackdrop(Editor.levelNumber, CaptionCount(), DrawLatticePositions);
    Composed = {Editor.levelNumber, CaptionCount()};
  }
}

void Play() {
  if (!Editor.level.start) {
    SayMessage("Play starts from the shuffled start: S shuffles first", MessageTone::Bad);
    return;
  }
  const EditorPlayOutcome outcome = PlayFromEditor(*Editor.level.start, Editor.levelNumber);
  WaitForFreshPress();
  SayMessage(outcome == EditorPlayOutcome::Formed ? "Formed in play; the level is as it was"
                                                  : "Back from play; the level is as it was",
             outcome == EditorPlayOutcome::Formed ? MessageTone::Good : MessageTone::Plain);
}

}  // namespace

void RunEditorScreen() {
  ForgetEditorInput();
  Composed = {};
  // A system request to end (SIGTERM, SIGHUP and the like) leaves without asking; unsaved edits
  // stay in the recovery file for the next start.
  while (!Editor.leaving && !EndRequested()) {
    SampleFrameInput();
    TakeFinishedSearch();
    HandleKeys();
    HandleMouse();
    if (Editor.leaving) {
      break;
    }
    KeepRecoveryUpToDate();
    ShowLevel();
    SummariseStartIfNew();
    if (TakePlayRequest()) {
      Play();
      continue;
    }
    DrawEditorFrame();
  }
  StopSearchWorker();
}
