// jpeg_scan_data.cpp: the frame and scan headers read, and each scan's coded bits counted.
#include "platform/raster/jpeg_scan_data.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint8_t MarkerPrefix = 0xFF;

struct Component {
  int id = 0;
  std::int64_t horizontal = 1;  // sampling factors
  std::int64_t vertical = 1;
};

struct Frame {
  bool seen = false;
  bool sequential = false;  // baseline or extended Huffman; else progressive Huffman, or no bound
  bool progressive = false;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<Component> components;
};

std::int64_t CeilDivide(std::int64_t value, std::int64_t divisor) {
  return (value + divisor - 1) / divisor;
}

std::size_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::size_t{bytes[at]} << 8 | bytes[at + 1];
}

// The frame header's segment, starting after its length.
Frame ReadFrame(const std::vector<std::uint8_t>& bytes, std::size_t body, std::size_t end,
                std::uint8_t code) {
  Frame frame;
  if (end - body < 6) {
    return frame;
  }
  frame.seen = true;
  frame.sequential = code == 0xC0 || code == 0xC1;
  frame.progressive = code == 0xC2;
  frame.height = static_cast<std::int64_t>(Word(bytes, body + 1));
  frame.width = static_cast<std::int64_t>(Word(bytes, body + 3));
  const std::size_t count = bytes[body + 5];
  for (std::size_t index = 0; index < count && body + 6 + 3 * index + 3 <= end; ++index) {
    const std::size_t at = body + 6 + 3 * index;
    frame.components.push_back(
        {bytes[at], std::max(bytes[at + 1] >> 4, 1), std::max(bytes[at + 1] & 15, 1)});
  }
  return frame;
}

const Component* FindComponent(const Frame& frame, int id) {
  for (const Component& component : frame.components) {
    if (component.id == id) {
      return &component;
    }
  }
  return nullptr;
}

// The least number of coded bits the scan whose header segment is given needs; 0 when unknown.
std::int64_t LeastBits(const std::vector<std::uint8_t>& bytes, std::size_t body, std::size_t end,
                       const Frame& frame) {
  if (!frame.seen || end - body < 1) {
    return 0;
  }
  const std::size_t count = bytes[body];
  if (end - body < 1 + 2 * count + 3) {
    return 0;
  }
  const std::uint8_t spectralStart = bytes[body + 1 + 2 * count];
  std::int64_t bitsPerBlock = 0;
  if (frame.sequential) {
    bitsPerBlock = 2;  // the DC difference's code and at least the end-of-block code
  } else if (frame.progressive && spectralStart == 0) {
    bitsPerBlock = 1;  // a DC code, or one refinement bit
  } else {
    return 0;  // progressive AC scans may cover many blocks with one end-of-band run
  }
  std::int64_t maxHorizontal = 1;
  std::int64_t maxVertical = 1;
  for (const Component& component : frame.components) {
    maxHorizontal = std::max(maxHorizontal, component.horizontal);
    maxVertical = std::max(maxVertical, component.vertical);
  }
  std::int64_t blocks = 0;
  if (count == 1) {
    const Component* component = FindComponent(frame, bytes[body + 1]);
    if (!component) {
      return 0;
    }
    blocks = CeilDivide(CeilDivide(frame.width * component->horizontal, maxHorizontal), 8) *
             CeilDivide(CeilDivide(frame.height * component->vertical, maxVertical), 8);
  } else {
    std::int64_t blocksPerUnit = 0;
    for (std::size_t index = 0; index < count; ++index) {
      const Component* component = FindComponent(frame, bytes[body + 1 + 2 * index]);
      if (!component) {
        return 0;
      }
      blocksPerUnit += component->horizontal * component->vertical;
    }
    blocks = CeilDivide(frame.width, 8 * maxHorizontal) *
             CeilDivide(frame.height, 8 * maxVertical) * blocksPerUnit;
  }
  return blocks * bitsPerBlock;
}

}  // namespace

bool ScansHoldTheirBlocks(const std::vector<std::uint8_t>& bytes) {
  Frame frame;
  std::int64_t needed = 0;  // by the scan whose data is being counted
  std::int64_t counted = 0;
  std::size_t at = 0;
  while (at + 1 < bytes.size()) {
    const std::uint8_t code = bytes[at + 1];
    if (bytes[at] != MarkerPrefix) {
      counted += 8;
      ++at;
      continue;
    }
    if (code == 0x00) {
      counted += 8;  // a data byte 0xFF, stuffed
      at += 2;
      continue;
    }
    if (code == MarkerPrefix || (code >= 0xD0 && code <= 0xD7) || code == 0x01 || code == 0xD8) {
      at += code == MarkerPrefix ? 1 : 2;  // fill byte, restart marker, or a marker alone
      continue;
    }
    // Any other marker ends the scan before it.
    if (counted < needed) {
      return false;
    }
    needed = 0;
    counted = 0;
    if (code == 0xD9 || at + 3 >= bytes.size()) {
      return true;
    }
    const std::size_t body = at + 4;
    const std::size_t end = std::min(at + 2 + Word(bytes, at + 2), bytes.size());
    if (end >= body) {
      const bool frameHeader =
          code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
      if (frameHeader) {
        frame = ReadFrame(bytes, body, end, code);
      } else if (code == 0xDA) {
        needed = LeastBits(bytes, body, end, frame);
      }
    }
    at = std::max(end, at + 2);
  }
  return counted >= needed;
}
