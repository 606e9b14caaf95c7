// test_files.h: small picture and sound files written by the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "tests/support/game_folder.h"  // TemporaryFolder, WriteBytes, ReadBytes

// A bottom-up 24-bit BMP; pixels row by row from the top.
std::vector<std::uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb>& pixels);

// A PCM WAV of a few silent 16-bit mono samples at the given rate.
std::vector<std::uint8_t> MakeWav(std::uint32_t sampleRate);
