// decode.h: turning BMP and JPEG files into Images, with pure black as the transparent colour.
//
// Every decoder checks its input: a corrupt, truncated or unsupported file gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/image.h"

// Uncompressed BMP: 1, 4 and 8 bits with a palette, 24 bits, and 32 bits (plain or with bit masks).
std::optional<Image> DecodeBmp(const std::vector<std::uint8_t>& bytes);

// Baseline and progressive JPEG, greyscale or colour, through libjpeg.
std::optional<Image> DecodeJpeg(const std::vector<std::uint8_t>& bytes);

// Reads a file and decodes it by its content (BMP or JPEG), whatever its name says.
std::optional<Image> LoadImageFile(const std::string& path);
