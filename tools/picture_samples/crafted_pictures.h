// crafted_pictures.h: small hand-made picture files that cost a careless decoder seconds or
// gigabytes, for decoding tests, benchmarks and fuzzing seeds.
//
// Every JPEG here uses one-symbol Huffman tables whose single code is the bit 0, and its
// entropy-coded data is all zero bytes: each baseline block costs 2 bits, each progressive block
// 1 bit per scan, and the data runs out after as many blocks as its bytes can hold.
#pragma once

#include <cstdint>
#include <vector>

using PictureBytes = std::vector<std::uint8_t>;

// A baseline greyscale JPEG whose header claims width x height, followed by `dataBytes` bytes of
// entropy-coded data (4 blocks of 8 x 8 pixels per byte) and the end marker.
PictureBytes BaselineJpeg(int width, int height, int dataBytes);

// A progressive JPEG of 1 or 3 components: an interleaved DC scan with `dataBytes` of data, then
// `acScans` single-coefficient AC scans of the first component (bands 1, 2, ...), each with
// `dataBytes` of data.
PictureBytes ProgressiveJpeg(int width, int height, int components, int acScans, int dataBytes);

// An arithmetic-coded baseline greyscale JPEG with `dataBytes` of entropy-coded data.
PictureBytes ArithmeticJpeg(int width, int height, int dataBytes);

// A 1-bit BMP whose pixel rows are all present (all zero bits, palette entry 0 white).
PictureBytes OneBitBmp(int width, int height);
