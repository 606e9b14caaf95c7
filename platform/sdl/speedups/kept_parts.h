// kept_parts.h: how the areas where a cycle's looks differ are kept on the X server: grouped into
// parts, each copied by one request per frame, and the parts stacked one above another in each
// look's pixmap. Plain geometry, checked on its own by the tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// One part of the changing area: its bounds on the window, the changing areas inside it, and the
// row of each look's pixmap where it is kept.
struct KeptPart {
  SDL_Rect bounds{};
  std::vector<SDL_Rect> areas;
  int keptY = 0;
};

// The parts stacked in a look's pixmap: the window area they span, and the pixmap's size.
struct KeptLayout {
  SDL_Rect bounds{};
  int width = 0;
  int height = 0;
};

// The looks in the order a cycle (the look of each frame to come) first shows them. Neighbours in
// this chain are shown in consecutive frames, so any pixel that differs between two looks differs
// between two neighbours: the frames' changed areas, gathered along the chain from the frame on
// screen, cover every pixel that ever changes.
std::vector<int> LooksInFirstOrder(const std::vector<int>& lookOfFrame);
// The areas without those that lie inside another (each look changes much the same areas).
std::vector<SDL_Rect> WithoutInnerAreas(std::vector<SDL_Rect> areas);
// Groups the areas into as few parts as keep `lookCount` pixmaps within `mostBytes` (4 bytes a
// pixel): the two parts whose bounds waste the least merge first. None when even the areas alone
// do not fit.
std::vector<KeptPart> GroupIntoParts(const std::vector<SDL_Rect>& areas, int lookCount,
                                     std::int64_t mostBytes);
// Sets each part's row in the pixmap, one above another, and says what they span.
KeptLayout StackParts(std::vector<KeptPart>& parts);
// Where one of the part's areas lies in each look's pixmap.
SDL_Rect AreaInPixmap(const KeptPart& part, const SDL_Rect& area);

// A look's pixels as drawn, laid out as in its pixmap: `width` pixels a row.
struct KeptPixels {
  int width = 0;
  std::vector<std::uint32_t> pixels;
};
// What a frame of look `next` must copy over a frame of look `shown`: the tiles in which any pixel
// of the two differs, cut to the kept area they lie in. Tiles are `tile` pixels square, counted
// from each area's corner, and a run of them along a row is one rectangle. Areas and rectangles
// are in the pixmap's coordinates; none when the looks are the same there.
std::vector<SDL_Rect> TilesThatDiffer(const KeptPixels& shown, const KeptPixels& next,
                                      const std::vector<SDL_Rect>& keptAreas, int tile);
