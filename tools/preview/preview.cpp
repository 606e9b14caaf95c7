// preview.cpp: composes a level as the play screen shows it (1920 x 1080), to look at the art.
//
//   quorvane_preview <game dir> <source.txt> <level number> start|solved <out.ppm> [carried mask]
// Draws the level's picture, the lattice, edges and node discs, then the link beams, the pieces
// with their arms and glows, the hover ring over the first piece, a carried piece and the pointer.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/image/canvas.h"
#include "tools/levels/level_text.h"

namespace {

struct Screen {
  Rgb8Image image{1920, 1080, std::vector<std::uint8_t>(1920 * 1080 * 3, 22)};

  void Blend(int x, int y, int r, int g, int b, int alpha) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
      return;
    }
    std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    const int colour[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
      p[i] = static_cast<std::uint8_t>((p[i] * (255 - alpha) + colour[i] * alpha) / 255);
    }
  }

  // Sprite with black transparent, blended at a global alpha.
  void Sprite(const Rgb8Image& sprite, int x0, int y0, int alpha) {
    for (int y = 0; y < sprite.height; ++y) {
      for (int x = 0; x < sprite.width; ++x) {
        const std::uint8_t* s = &sprite.rgb[(static_cast<std::size_t>(y) * sprite.width + x) * 3];
        if (s[0] == 0 && s[1] == 0 && s[2] == 0) {
          continue;
        }
        Blend(x0 + x, y0 + y, s[0], s[1], s[2], alpha);
      }
    }
  }

  void Line(int x0, int y0, int x1, int y1, int r, int g, int b, int alpha) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
      Blend(x0, y0, r, g, b, alpha);
      if (x0 == x1 && y0 == y1) {
        break;
      }
      const int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }
};

Rgb8Image LoadSprite(const std::string& dir, const char* name) {
  Rgb8Image image;
  if (!ReadBmp(dir + "/images/" + name, image)) {
    std::fprintf(stderr, "missing sprite %s\n", name);
  }
  return image;
}

PixelPoint Centre(Cell cell) {
  return CellCentre(cell);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(
        stderr,
        "usage: quorvane_preview <game dir> <source> <level> start|solved <out.ppm> [mask]\n");
    return 2;
  }
  const std::string dir = argv[1];
  ParseResult parsed = LoadLevelSource(argv[2]);
  if (!parsed.level) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 1;
  }
  const int levelNumber = std::atoi(argv[3]);
  const Board board = std::string(argv[4]) == "solved" ? parsed.level->solved : parsed.level->start;
  const int carriedMask = argc > 6 ? std::atoi(argv[6]) : 0;
  Screen screen;

  // Backdrop: picture, lattice stripes, edges, node discs.
  Rgb8Image picture;
  if (ReadJpeg(dir + "/images/" + std::to_string((levelNumber + 1) % 8) + ".jpg", picture)) {
    screen.image = picture;
  }
  for (int j = -900; j <= 1080 + 60 + 900; j += 300) {
    for (int i = -900; i <= 1920 + 90 + 900; i += 150) {
      screen.Line(i - 90, j - 60, i - 90 - 150, j - 60 + 300, 111, 111, 111, 41);
      screen.Line(i - 90, j - 60, i - 90 + 150, j - 60 + 300, 111, 111, 111, 41);
    }
  }
  for (int k = -900; k <= 1080 + 60 + 900; k += 150) {
    screen.Line(0, k - 60, 1920, k - 60, 111, 111, 111, 41);
  }
  for (const Cell& cell : NodeCells(board)) {
    for (int bit : {16, 4, 8}) {
      const Cell other = ArmNeighbour(cell, bit);
      if (!OnLattice(other) || board[other] == NoNode) {
        continue;
      }
      const PixelPoint a = Centre(cell);
      const PixelPoint b = Centre(other);
      const int ox = bit == 16 ? 0 : 1;
      const int oy = bit == 16 ? 1 : 0;
      screen.Line(a.x - ox, a.y - oy, b.x - ox, b.y - oy, 100, 100, 100, 255);
      screen.Line(a.x + ox, a.y + oy, b.x + ox, b.y + oy, 100, 100, 100, 255);
      screen.Line(a.x, a.y, b.x, b.y, 200, 200, 200, 255);
    }
  }
  for (const Cell& cell : NodeCells(board)) {
    const PixelPoint c = Centre(cell);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (std::abs(dx) + std::abs(dy) < 4) {
          screen.Blend(c.x + dx, c.y + dy, 255, 255, 255, 255);
        }
      }
    }
  }

  // Sprites, placed exactly as the play field places them.
  const Rgb8Image body[2] = {LoadSprite(dir, "pieceN.bmp"), LoadSprite(dir, "pieceB.bmp")};
  const Rgb8Image dark[3] = {LoadSprite(dir, "angle1.bmp"), LoadSprite(dir, "angle2.bmp"),
                             LoadSprite(dir, "angle3.bmp")};
  const Rgb8Image lit[3] = {LoadSprite(dir, "angleb1.bmp"), LoadSprite(dir, "angleb2.bmp"),
                            LoadSprite(dir, "angleb3.bmp")};
  const Rgb8Image glow = LoadSprite(dir, "light.bmp");
  const Rgb8Image ring = LoadSprite(dir, "circle.bmp");
  const Rgb8Image pointer = LoadSprite(dir, "souris.bmp");
  const Rgb8Image beamH = LoadSprite(dir, "ligneH.bmp");
  const Rgb8Image beamFall = LoadSprite(dir, "ligneD1.bmp");
  const Rgb8Image beamRise = LoadSprite(dir, "ligneD2.bmp");
  struct ArmDraw {
    int bit, shape, dx, dy, gx, gy;
  };
  const ArmDraw arms[] = {{1, 2, 8, -55, -12, -12},  {2, 0, 28, -12, -8, -12},
                          {4, 1, 10, 25, -12, -10},  {32, 1, -32, -55, -12, -12},
                          {8, 2, -32, 26, -14, -10}, {16, 0, -60, -12, -12, -12}};

  const std::vector<Cell> nodes = NodeCells(board);
  for (const Cell& cell : nodes) {
    if (PieceAt(board, cell) > 0) {
      const PixelPoint c = Centre(cell);
      screen.Sprite(ring, c.x - 58, c.y - 58, 120);
      break;
    }
  }
  for (const Cell& cell : nodes) {
    const PixelPoint c = Centre(cell);
    if (ArmLinked(board, cell, 1)) {
      screen.Sprite(beamRise, c.x - 7, c.y - 150, 200);
    }
    if (ArmLinked(board, cell, 2)) {
      screen.Sprite(beamH, c.x, c.y - 10, 200);
    }
    if (ArmLinked(board, cell, 4)) {
      screen.Sprite(beamFall, c.x - 6, c.y, 200);
    }
  }
  for (const Cell& cell : nodes) {
    const int mask = PieceAt(board, cell);
    if (mask == 0) {
      continue;
    }
    const PixelPoint c = Centre(cell);
    for (const ArmDraw& arm : arms) {
      if ((mask & arm.bit) == 0) {
        continue;
      }
      const bool linked = ArmLinked(board, cell, arm.bit);
      screen.Sprite(linked ? lit[arm.shape] : dark[arm.shape], c.x + arm.dx, c.y + arm.dy, 255);
      if (linked) {
        screen.Sprite(glow, c.x + arm.dx + arm.gx, c.y + arm.dy + arm.gy, 30);
      }
    }
    screen.Sprite(body[PieceComplete(board, cell) ? 1 : 0], c.x - 44, c.y - 44, 255);
  }
  const int mouseX = 1700;
  const int mouseY = 950;
  if (carriedMask > 0) {
    for (const ArmDraw& arm : arms) {
      if ((carriedMask & arm.bit) != 0) {
        screen.Sprite(dark[arm.shape], mouseX + arm.dx, mouseY + arm.dy, 255);
      }
    }
    screen.Sprite(body[0], mouseX - 44, mouseY - 44, 255);
  }
  screen.Sprite(pointer, mouseX, mouseY, 255);
  return WritePpm(argv[5], screen.image) ? 0 : 1;
}
