// paint.h: small shape-painting helpers shared by the sprite, logo and picture painters.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "tools/image/canvas.h"

// A sprite being painted: colours plus a coverage plane (0 = transparent, 1 = fully covered).
struct SpriteCanvas {
  Canvas canvas;
  std::vector<float> coverage;

  SpriteCanvas(int w, int h) : canvas(w, h), coverage(static_cast<std::size_t>(w) * h, 0.0f) {}
  float& CoverageAt(int x, int y) {
    return coverage[static_cast<std::size_t>(y) * canvas.width + x];
  }
};

// A shader answers, for a point in pixel coordinates (pixel (i, j) spans i..i+1, j..j+1), the
// colour there, or nothing outside the shape.
using Shader = std::function<std::optional<Colour>(float x, float y)>;

// Paints the shader over the sprite with 4x4 supersampling; where the shape covers part of a pixel,
// the uncovered part counts as near-black, so edges darken into an outline instead of a fringe.
void PaintShape(SpriteCanvas& sprite, const Shader& shader);

// Ordered-dither threshold in 0..1 for pixel (x, y): soft fades become patterns of opaque pixels,
// since a sprite pixel is either fully drawn or transparent.
float DitherThreshold(int x, int y);

// Sets pixel (x, y) to `colour` where `opacity` beats the dither threshold and the pixel is empty.
void DitherPixel(SpriteCanvas& sprite, int x, int y, Colour colour, float opacity);

float SmoothStep(float edge0, float edge1, float x);

// Distance from point p to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by);

// Cheap deterministic noise: hash-based value noise and its fractal sum, in 0..1.
float Hash2(int x, int y, int seed);
float ValueNoise(float x, float y, int seed);
float FractalNoise(float x, float y, int seed, int octaves);
