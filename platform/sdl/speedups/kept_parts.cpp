// kept_parts.cpp: grouping and stacking the changing areas of a cycle of looks.
#include "platform/sdl/speedups/kept_parts.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

// Works out how window areas that differ between looks are packed into a pixmap, and which tiles
// of it differ between two looks. GroupIntoParts merges areas greedily under a byte budget,
// measuring each candidate by stacking it with StackParts. AreaInPixmap reads the row that
// stacking assigned, so a part must be stacked before its areas are translated. TilesThatDiffer
// compares pixels directly, in pixmap coordinates. No state is held between calls.
constexpr std::int64_t BytesPerPixel = 4;

std::int64_t AreaOf(const SDL_Rect& rect) {
  return std::int64_t{rect.w} * rect.h;
}

SDL_Rect Bounding(const SDL_Rect& first, const SDL_Rect& second) {
  SDL_Rect both;
  SDL_UnionRect(&first, &second, &both);
  return both;
}

// Whether any pixel of the two looks differs in the rectangle.
bool Differs(const KeptPixels& shown, const KeptPixels& next, const SDL_Rect& rect) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    // Both looks are indexed with the width of `shown`, so they must share one width and both hold
    // every row of the rectangle.
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.width);
    const auto first = static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(rect.x));
    if (!std::equal(shown.pixels.begin() + first, shown.pixels.begin() + first + rect.w,
                    next.pixels.begin() + first)) {
      return true;
    }
  }
  return false;
}

// Shared edges count as inside, so two equal rectangles each lie inside the other.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Restacks the parts as a side effect, rewriting every keptY. Parts of 100x10 and 40x20 stack to
// 100x30, so three looks take 3 * 3000 * 4 = 36000 bytes.
std::int64_t KeptBytes(std::vector<KeptPart>& parts, int lookCount) {
  const KeptLayout layout = StackParts(parts);
  return lookCount * AreaOf({0, 0, layout.width, layout.height}) * BytesPerPixel;
}

}  // namespace

// Frames showing looks 2, 0, 2, 1 give 2, 0, 1.
std::vector<int> LooksInFirstOrder(const std::vector<int>& lookOfFrame) {
  std::vector<int> chain;
  for (const int look : lookOfFrame) {
    if (std::find(chain.begin(), chain.end(), look) == chain.end()) {
      chain.push_back(look);
    }
  }
  return chain;
}

std::vector<SDL_Rect> WithoutInnerAreas(std::vector<SDL_Rect> areas) {
  // Largest first, so any area that could contain the current one has been handled already; of
  // equal areas the first is kept and the rest are dropped.
  std::stable_sort(areas.begin(), areas.end(), [](const SDL_Rect& first, const SDL_Rect& second) {
    return AreaOf(first) > AreaOf(second);
  });
  std::vector<SDL_Rect> kept;
  for (const SDL_Rect& area : areas) {
    if (std::none_of(kept.begin(), kept.end(),
                     [&](const SDL_Rect& larger) { return Inside(area, larger); })) {
      kept.push_back(area);
    }
  }
  return kept;
}

std::vector<KeptPart> GroupIntoParts(const std::vector<SDL_Rect>& areas, int lookCount,
                                     std::int64_t mostBytes) {
  std::vector<KeptPart> parts;
  for (const SDL_Rect& area : areas) {
    parts.push_back({area, {area}, 0});
  }
  if (parts.empty() || KeptBytes(parts, lookCount) > mostBytes) {
    return {};
  }
  while (parts.size() > 1) {
    std::size_t bestFirst = 0;
    std::size_t bestSecond = 1;
    std::int64_t bestWaste = INT64_MAX;
    for (std::size_t first = 0; first < parts.size(); ++first) {
      for (std::size_t second = first + 1; second < parts.size(); ++second) {
        // Two 10x10 parts with a gap of 10 between them span 30x10 and waste 100 pixels.
        // Overlapping parts can give a negative waste, which puts them ahead.
        const std::int64_t waste = AreaOf(Bounding(parts[first].bounds, parts[second].bounds)) -
                                   AreaOf(parts[first].bounds) - AreaOf(parts[second].bounds);
        if (waste < bestWaste) {
          bestWaste = waste;
          bestFirst = first;
          bestSecond = second;
        }
      }
    }
    // The merge is tried on a copy, so that `parts` still holds the last grouping that fits when
    // the budget ends the loop. No other pair is tried after that.
    std::vector<KeptPart> merged = parts;
    KeptPart& kept = merged[bestFirst];
    kept.bounds = Bounding(kept.bounds, merged[bestSecond].bounds);
    kept.areas.insert(kept.areas.end(), merged[bestSecond].areas.begin(),
                      merged[bestSecond].areas.end());
    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestSecond));
    if (KeptBytes(merged, lookCount) > mostBytes) {
      break;
    }
    parts = std::move(merged);
  }
  StackParts(parts);
  return parts;
}

KeptLayout StackParts(std::vector<KeptPart>& parts) {
  KeptLayout layout;
  if (parts.empty()) {
    return layout;
  }
  layout.bounds = parts.front().bounds;
  for (KeptPart& part : parts) {
    // Heights 10 and 20 give rows 0 and 10 and a total height of 30; the width is that of the
    // widest part.
    part.keptY = layout.height;
    layout.height += part.bounds.h;
    layout.width = std::max(layout.width, part.bounds.w);
    layout.bounds = Bounding(layout.bounds, part.bounds);
  }
  return layout;
}

// With bounds at (100, 50) and keptY 10, an area at (110, 55) lands at (10, 15).
SDL_Rect AreaInPixmap(const KeptPart& part, const SDL_Rect& area) {
  return {area.x - part.bounds.x, area.y - part.bounds.y + part.keptY, area.w, area.h};
}

// `tile` must be positive, or the loops would not advance.
std::vector<SDL_Rect> TilesThatDiffer(const KeptPixels& shown, const KeptPixels& next,
                                      const std::vector<SDL_Rect>& keptAreas, int tile) {
  std::vector<SDL_Rect> changed;
  for (const SDL_Rect& area : keptAreas) {
    for (int y = area.y; y < area.y + area.h; y += tile) {
      const int rows = std::min(tile, area.y + area.h - y);
      const int areaRight = area.x + area.w;
      std::optional<int> runStart;
      for (int x = area.x; x < areaRight; x += tile) {
        const bool differs = Differs(shown, next, {x, y, std::min(tile, areaRight - x), rows});
        if (differs && !runStart) {
          runStart = x;
        } else if (!differs && runStart) {
          changed.push_back({*runStart, y, x - *runStart, rows});
          runStart.reset();
        }
      }
      // A run reaching the right edge meets no equal tile to close it. It ends at areaRight
      // because x may have stepped past: width 100 with tiles of 32 leaves x 128 beyond the area's
      // left edge.
      if (runStart) {
        changed.push_back({*runStart, y, areaRight - *runStart, rows});
      }
    }
  }
  return changed;
}
