// jpeg_encode.h: JPEG bytes made with libjpeg's encoder, for decoding tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

// Encodes rows of samples, top row first: RGB when components is 3, greyscale when it is 1.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& samples, int quality);
