// test_files.h: small picture files written by the platform tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "tests/support/game_folder.h"  // TemporaryFolder, WriteBytes, ReadBytes, MakeWav

// A bottom-up 24-bit BMP; pixels row by row from the top.
std::vector<std::uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb>& pixels);
