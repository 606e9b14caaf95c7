// frame_record.cpp: records each frame's draws and compares them with the frame on screen.
#include "platform/sdl/frame_record.h"

#include <vector>

#include "platform/sdl/sdl_context.h"

namespace {

struct FrameRecord {
  // The draws of the frame on screen, in order.
  std::vector<FrameDraw> shown;
  // The draws of the frame being made; the first `played` of them are on the renderer already.
  std::vector<FrameDraw> current;
  std::size_t played = 0;
  // Once a draw differs from the shown frame (or a redraw is wanted), the frame is drawn as it
  // comes.
  bool diverged = true;
  bool redrawWanted = true;
};

FrameRecord Record;

void Play(const FrameDraw& draw) {
  if (!draw.texture) {
    SDL_SetRenderDrawBlendMode(GameRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(GameRenderer, draw.colour.r, draw.colour.g, draw.colour.b, 255);
    SDL_RenderClear(GameRenderer);
    return;
  }
  SDL_SetTextureBlendMode(draw.texture, draw.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(draw.texture, draw.alpha);
  SDL_SetTextureColorMod(draw.texture, draw.colour.r, draw.colour.g, draw.colour.b);
  SDL_RenderCopy(GameRenderer, draw.texture, nullptr, &draw.target);
}

// A frame may repeat the one on screen only when its first draw covers the whole screen opaquely:
// blended draws over whatever lay beneath would otherwise compound.
bool CoversScreen(const FrameDraw& draw) {
  const SDL_Rect& target = draw.target;
  return (!draw.texture || draw.opaque) && target.x <= 0 && target.y <= 0 &&
         target.x + target.w >= OpenedScreenWidth && target.y + target.h >= OpenedScreenHeight;
}

void PlayUnplayed() {
  for (; Record.played < Record.current.size(); ++Record.played) {
    Play(Record.current[Record.played]);
  }
}

}  // namespace

bool FrameDraw::operator==(const FrameDraw& other) const {
  return texture == other.texture && serial == other.serial && target.x == other.target.x &&
         target.y == other.target.y && target.w == other.target.w && target.h == other.target.h &&
         alpha == other.alpha && opaque == other.opaque && colour.r == other.colour.r &&
         colour.g == other.colour.g && colour.b == other.colour.b;
}

void RecordDraw(const FrameDraw& draw) {
  Record.current.push_back(draw);
  const std::size_t index = Record.current.size() - 1;
  if (!Record.diverged && index < Record.shown.size() && Record.shown[index] == draw) {
    return;
  }
  Record.diverged = true;
  PlayUnplayed();
}

void DrawHeldBack() {
  if (Record.played < Record.current.size()) {
    Record.diverged = true;
    PlayUnplayed();
  }
}

bool FinishFrame() {
  const bool repeats = !Record.diverged && !Record.redrawWanted &&
                       Record.current.size() == Record.shown.size() && !Record.shown.empty() &&
                       CoversScreen(Record.shown.front());
  if (!repeats) {
    PlayUnplayed();
    Record.shown.swap(Record.current);
    Record.redrawWanted = false;
  }
  Record.current.clear();
  Record.played = 0;
  Record.diverged = Record.redrawWanted;
  return !repeats;
}

std::size_t ShownDrawCount() {
  return Record.shown.size();
}

void RedrawNextFrame() {
  Record.redrawWanted = true;
}

void ForgetFrames() {
  Record = FrameRecord{};
}
