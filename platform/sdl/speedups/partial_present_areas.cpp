// partial_present_areas.cpp: comparing and playing draws; where two frames' draws differ, as screen
// areas, and drawing inside them.
#include "platform/sdl/speedups/partial_present_areas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

bool FrameDraw::operator==(const FrameDraw& other) const {
  return texture == other.texture && serial == other.serial && target.x == other.target.x &&
         target.y == other.target.y && target.w == other.target.w && target.h == other.target.h &&
         alpha == other.alpha && opaque == other.opaque && colour.r == other.colour.r &&
         colour.g == other.colour.g && colour.b == other.colour.b;
}

void PlayDraw(SDL_Renderer* renderer, const FrameDraw& draw, bool clipped) {
  if (!draw.texture) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, draw.colour.r, draw.colour.g, draw.colour.b, 255);
    if (clipped) {
      SDL_RenderFillRect(renderer, nullptr);
    } else {
      SDL_RenderClear(renderer);
    }
    return;
  }
  SDL_SetTextureBlendMode(draw.texture, draw.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(draw.texture, draw.alpha);
  SDL_SetTextureColorMod(draw.texture, draw.colour.r, draw.colour.g, draw.colour.b);
  SDL_RenderCopy(renderer, draw.texture, nullptr, &draw.target);
}

bool CoversScreen(const FrameDraw& draw, const SDL_Rect& screen) {
  const SDL_Rect& target = draw.target;
  return (!draw.texture || draw.opaque) && target.x <= screen.x && target.y <= screen.y &&
         std::int64_t{target.x} + target.w >= std::int64_t{screen.x} + screen.w &&
         std::int64_t{target.y} + target.h >= std::int64_t{screen.y} + screen.h;
}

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
