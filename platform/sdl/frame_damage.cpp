// frame_damage.cpp: where two frames' draws differ, as screen areas, and drawing inside them.
#include "platform/sdl/frame_damage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Adds the on-screen part of a draw's target, merged with every area it overlaps so that the areas
// never overlap (an overlap would be composed and sent twice).
void AddArea(std::vector<SDL_Rect>& areas, const SDL_Rect& target, const SDL_Rect& screen) {
  SDL_Rect area;
  if (!SDL_IntersectRect(&target, &screen, &area)) {
    return;
  }
  for (std::size_t index = 0; index < areas.size();) {
    if (SDL_HasIntersection(&areas[index], &area)) {
      SDL_UnionRect(&areas[index], &area, &area);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
      index = 0;  // the grown area may now overlap one passed over
    } else {
      ++index;
    }
  }
  areas.push_back(area);
}

// How many draws at the start of both lists are equal, and how many at the end, not counting any
// draw twice.
std::size_t SharedPrefix(const std::vector<FrameDraw>& a, const std::vector<FrameDraw>& b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t count = 0;
  while (count < most && a[count] == b[count]) {
    ++count;
  }
  return count;
}

std::size_t SharedSuffix(const std::vector<FrameDraw>& a, const std::vector<FrameDraw>& b,
                         std::size_t prefix) {
  const std::size_t most = std::min(a.size(), b.size()) - prefix;
  std::size_t count = 0;
  while (count < most && a[a.size() - 1 - count] == b[b.size() - 1 - count]) {
    ++count;
  }
  return count;
}

std::int64_t AreaOf(const std::vector<SDL_Rect>& areas) {
  std::int64_t total = 0;
  for (const SDL_Rect& area : areas) {
    total += std::int64_t{area.w} * area.h;
  }
  return total;
}

}  // namespace

std::optional<std::vector<SDL_Rect>> ChangedAreas(const std::vector<FrameDraw>& shown,
                                                  const std::vector<FrameDraw>& next,
                                                  const SDL_Rect& screen) {
  const std::size_t prefix = SharedPrefix(shown, next);
  if (prefix == 0 || !CoversScreen(shown.front(), screen)) {
    return std::nullopt;
  }
  // The draws between the shared start and the shared end are paired by position when both frames
  // have as many of them (a glow's alpha changing); otherwise (a hover ring or a carried piece
  // coming or going) every one of them counts as changed.
  const std::size_t suffix = SharedSuffix(shown, next, prefix);
  const std::size_t shownEnd = shown.size() - suffix;
  const std::size_t nextEnd = next.size() - suffix;
  const bool paired = shownEnd - prefix == nextEnd - prefix;
  std::vector<SDL_Rect> areas;
  for (std::size_t index = prefix; index < std::max(shownEnd, nextEnd); ++index) {
    if (paired && shown[index] == next[index]) {
      continue;
    }
    if (index < shownEnd) {
      AddArea(areas, shown[index].target, screen);
    }
    if (index < nextEnd) {
      AddArea(areas, next[index].target, screen);
    }
  }
  if (2 * AreaOf(areas) >= std::int64_t{screen.w} * screen.h) {
    return std::nullopt;
  }
  return areas;
}

void PlayInside(SDL_Renderer* renderer, const std::vector<FrameDraw>& draws,
                const std::vector<SDL_Rect>& areas) {
  for (const SDL_Rect& area : areas) {
    SDL_RenderSetClipRect(renderer, &area);
    for (const FrameDraw& draw : draws) {
      if (SDL_HasIntersection(&draw.target, &area)) {
        PlayDraw(renderer, draw, true);
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}
