// partial_present.cpp: records each frame's draws and compares them with the frame on screen.
#include "platform/sdl/speedups/partial_present.h"

#include <optional>
#include <utility>

#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/flushed_present.h"
#include "platform/sdl/speedups/partial_present_areas.h"
#include "platform/sdl/speedups/queued_looks.h"
#include "platform/sdl/speedups/remembered_areas.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

struct FrameRecord {
  // The draws of the frame on screen, in order.
  std::vector<FrameDraw> shown;
  // The draws of the frame being made; the first `played` of them are on the renderer already.
  std::vector<FrameDraw> current;
  std::size_t played = 0;
  // Once a draw differs from the shown frame (or a redraw is wanted), the frame is drawn as it
  // comes, unless it is to be drawn in part.
  bool diverged = true;
  bool redrawWanted = true;
  // Where the last frame drawn in part was drawn.
  std::vector<SDL_Rect> areas;
};

FrameRecord Record;
bool InPart = false;

void PlayUnplayed() {
  if (Record.played < Record.current.size()) {
    AwaitAreasRead();
  }
  for (; Record.played < Record.current.size(); ++Record.played) {
    PlayDraw(GameRenderer, Record.current[Record.played]);
  }
}

SDL_Rect WholeScreen() {
  return {0, 0, static_cast<int>(OpenedScreenWidth), static_cast<int>(OpenedScreenHeight)};
}

// The changed areas when the frame can be drawn in part: nothing of it is on the renderer yet, and
// the screen holds the shown frame.
std::optional<std::vector<SDL_Rect>> AreasToDraw() {
  if (!InPart || !SpeedUpOn(SpeedUp::PartialPresent) || Record.played > 0 || Record.redrawWanted) {
    return std::nullopt;
  }
  return ChangedAreas(Record.shown, Record.current, WholeScreen());
}

}  // namespace

void DrawFramesInPart(bool inPart) {
  InPart = inPart;
}

void RecordDraw(const FrameDraw& draw) {
  Record.current.push_back(draw);
  const std::size_t index = Record.current.size() - 1;
  if (!Record.diverged && SpeedUpOn(SpeedUp::PartialPresent) && index < Record.shown.size() &&
      Record.shown[index] == draw) {
    return;
  }
  Record.diverged = true;
  if (!InPart || Record.redrawWanted) {
    PlayUnplayed();
  }
}

void DrawHeldBack() {
  if (Record.played < Record.current.size()) {
    Record.diverged = true;
    PlayUnplayed();
  }
}

FrameOutcome FinishFrame() {
  // A frame may repeat the one on screen only when its first draw covers the whole screen opaquely:
  // blended draws over whatever lay beneath would otherwise compound.
  const bool repeats = !Record.diverged && !Record.redrawWanted &&
                       Record.current.size() == Record.shown.size() && !Record.shown.empty() &&
                       CoversScreen(Record.shown.front(), WholeScreen());
  FrameOutcome outcome = FrameOutcome::Repeated;
  if (!repeats) {
    if (std::optional<std::vector<SDL_Rect>> areas = AreasToDraw()) {
      Record.areas = std::move(*areas);
      AwaitAreasRead();
      if (SpeedUpOn(SpeedUp::RememberedAreas)) {
        PlayInsideRemembered(GameRenderer, Record.current, Record.areas);
      } else {
        PlayInside(GameRenderer, Record.current, Record.areas);
      }
      // Draws that differ yet change no pixel on screen (all of them off it) leave it as it is.
      outcome = Record.areas.empty() ? FrameOutcome::Repeated : FrameOutcome::DrawnInAreas;
    } else {
      PlayUnplayed();
      outcome = FrameOutcome::DrawnWhole;
    }
    Record.shown.swap(Record.current);
    Record.redrawWanted = false;
  }
  Record.current.clear();
  Record.played = 0;
  Record.diverged = Record.redrawWanted;
  return outcome;
}

const std::vector<SDL_Rect>& ChangedAreasOfFrame() {
  return Record.areas;
}

std::size_t ShownDrawCount() {
  return Record.shown.size();
}

void RedrawNextFrame() {
  Record.redrawWanted = true;
}

void RedrawAfterWindowChange(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
      event.type == SDL_RENDER_DEVICE_RESET) {
    RedrawNextFrame();
  }
}

void ForgetFrames() {
  ForgetQueuedLooks();
  ForgetFlushedPresent();
  Record = FrameRecord{};
  ForgetRememberedAreas();
}
