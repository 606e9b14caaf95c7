// jpeg_scan_data.h: a look at a JPEG's scans before decoding, for data that runs out early.
#pragma once

#include <cstdint>
#include <vector>

// False when some scan holds fewer bits of coded data than its blocks need at the very least (each
// Huffman code takes a bit or more: a block of a sequential scan needs two, one of a progressive
// DC scan one). The decoder would find such a scan short only on reaching its end, after decoding
// every row before it; no file that decodes is refused here.
bool ScansHoldTheirBlocks(const std::vector<std::uint8_t>& bytes);
