// image_decoding_test.cpp: BMP and JPEG decoding, black as transparent, and refusal of bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "tools/picture_samples/jpeg_encode.h"

#include "platform/raster/decode.h"
#include "platform/raster/draw.h"
#include "platform/raster/pixel.h"
#include "test_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `size` bytes of the value, lowest first, as BMP headers store them: a value of
// 54 with size 4 becomes 54, 0, 0, 0. The size must not exceed 4, the width of the value.
void Put(Bytes& bytes, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
  }
}

// A BMP with a 40-byte info header: palette entries (BGRx, 4 bytes each), then the rows as given.
struct BmpLayout {
  std::int32_t width = 1;
  // A positive height means the rows are stored bottom-up, a negative one top-down.
  std::int32_t height = 1;
  std::uint16_t bitCount = 24;
  // 0 is uncompressed, 1 is run-length coded with 8 bits, and 3 means that bit masks follow the
  // info header.
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  Bytes extra;  // bit masks or palette, after the info header
  // Given exactly as stored, so each row must already include its padding to a multiple of four
  // bytes.
  Bytes rows;
};

// Writes the fields as given without checking them against each other, which lets the tests build
// headers that contradict their data. The order of the Put calls is the file format itself, so
// none may be moved or dropped.
Bytes MakeBmp(const BmpLayout& layout) {
  Bytes bytes = {'B', 'M'};
  // The pixel rows start after the 14-byte file header, the 40-byte info header and the masks or
  // palette: with a 12-byte palette at 54 + 12 = 66.
  const auto offset = static_cast<std::uint32_t>(54 + layout.extra.size());
  Put(bytes, offset + static_cast<std::uint32_t>(layout.rows.size()), 4);
  Put(bytes, 0, 4);
  Put(bytes, offset, 4);
  Put(bytes, 40, 4);
  // The cast keeps the two's complement bits, so a negative size survives: -2 is written as FE FF
  // FF FF.
  Put(bytes, static_cast<std::uint32_t>(layout.width), 4);
  Put(bytes, static_cast<std::uint32_t>(layout.height), 4);
  Put(bytes, 1, 2);
  Put(bytes, layout.bitCount, 2);
  Put(bytes, layout.compression, 4);
  Put(bytes, static_cast<std::uint32_t>(layout.rows.size()), 4);
  Put(bytes, 0, 4);
  Put(bytes, 0, 4);
  Put(bytes, layout.colorsUsed, 4);
  Put(bytes, 0, 4);
  bytes.insert(bytes.end(), layout.extra.begin(), layout.extra.end());
  bytes.insert(bytes.end(), layout.rows.begin(), layout.rows.end());
  return bytes;
}

// A JPEG of the highest quality, so decoded colours stay close to the samples.
Bytes BestJpeg(int width, int height, int components, const Bytes& samples) {
  return EncodeJpeg(width, height, components, samples, 100);
}

// Three bytes per pixel in the order red, green, blue, with no padding between rows, as EncodeJpeg
// is given them for three components.
Bytes SolidRgb(int width, int height, Rgb colour) {
  Bytes samples;
  for (int index = 0; index < width * height; ++index) {
    samples.insert(samples.end(), {colour.red, colour.green, colour.blue});
  }
  return samples;
}

std::uint32_t Argb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return PackOpaque({red, green, blue});
}

// Compares each channel on its own, since JPEG is lossy: with tolerance 6 a red of 200 may come
// back as 194 to 206. Alpha has no tolerance and must be exactly 255.
bool Near(std::uint32_t pixel, Rgb colour, int tolerance) {
  const auto close = [&](int shift, int value) {
    return std::abs(static_cast<int>((pixel >> shift) & 0xFF) - value) <= tolerance;
  };
  return PixelAlpha(pixel) == 255 && close(16, colour.red) && close(8, colour.green) &&
         close(0, colour.blue);
}

}  // namespace

// A row of three pixels takes 9 bytes and is padded to 12, so a decoder that ignores padding would
// shift the second row. Only exact black turns into 0; the colours one step away from it, (1, 0,
// 0) and (0, 0, 1), must stay opaque.
TEST(BmpDecoding, TwentyFourBitsBottomUpWithPaddingAndBlackAsTransparent) {
  const Bytes bytes = MakeBmp24(3, 2,
                                {{10, 20, 30},
                                 {0, 0, 0},
                                 {255, 0, 1},  //
                                 {1, 0, 0},
                                 {0, 0, 1},
                                 {200, 100, 50}});
  const std::optional<Image> image = DecodeBmp(bytes).image;
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels,
            (std::vector<std::uint32_t>{Argb(10, 20, 30), 0u, Argb(255, 0, 1), Argb(1, 0, 0),
                                        Argb(0, 0, 1), Argb(200, 100, 50)}));
}

TEST(BmpDecoding, PalettesTopDownRowsAndBitMasks) {
  // Palette: 0 black, 1 blue-ish, 2 orange; index 7 is past the palette and reads as black.
  const Bytes palette = {0, 0, 0, 0, 200, 10, 5, 0, 0, 128, 255, 0};
  struct Case {
    const char* name;
    BmpLayout layout;
    std::vector<std::uint32_t> expected;
  };
  // Worked by hand: with 4 bits the high half comes first, so 0x12 means entries 1 and 2. With 1
  // bit the top bit comes first, so 0xA0 gives 1, 0, 1. Plain 32-bit pixels are stored blue first,
  // so the bytes 3, 2, 1 are red 1, green 2, blue 3. The masks put red in the lowest byte, so 9,
  // 8, 7 stay in that order.
  const Case cases[] = {
      {"8 bits, top-down",
       {2, -2, 8, 0, 3, palette, {1, 2, 0, 0, 7, 0, 0, 0}},
       {Argb(5, 10, 200), Argb(255, 128, 0), 0u, 0u}},
      {"4 bits",
       {3, 1, 4, 0, 3, palette, {0x12, 0x00, 0, 0}},
       {Argb(5, 10, 200), Argb(255, 128, 0), 0u}},
      {"1 bit",
       {3, 1, 1, 0, 2, palette, {0xA0, 0, 0, 0}},
       {Argb(5, 10, 200), 0u, Argb(5, 10, 200)}},
      {"32 bits, plain", {2, 1, 32, 0, 0, {}, {3, 2, 1, 0xFF, 0, 0, 0, 0xFF}}, {Argb(1, 2, 3), 0u}},
      {"32 bits, masks (RGBA order)",
       {1, 1, 32, 3, 0, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}, {9, 8, 7, 0xFF}},
       {Argb(9, 8, 7)}},
  };
  for (const Case& c : cases) {
    const std::optional<Image> image = DecodeBmp(MakeBmp(c.layout)).image;
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->pixels, c.expected) << c.name;
  }
}

TEST(BmpDecoding, RefusesBadHeaders) {
  const Bytes row = {1, 2, 3, 0};
  struct Case {
    const char* name;
    BmpLayout layout;
    PictureProblem problem;
  };
  // Each case breaks one thing. The lowest 32-bit height has no positive counterpart, so it cannot
  // simply be negated as a top-down height. One 24-bit pixel fills a 4-byte row, so two rows need
  // 8 bytes where 4 are given. One bit per pixel allows two colours, not 3. A palette of 200
  // entries needs 800 bytes, but only 12 bytes follow the headers.
  const Case cases[] = {
      {"zero width", {0, 1, 24, 0, 0, {}, row}, PictureProblem::Corrupt},
      {"negative width", {-1, 1, 24, 0, 0, {}, row}, PictureProblem::Corrupt},
      {"zero height", {1, 0, 24, 0, 0, {}, row}, PictureProblem::Corrupt},
      {"lowest height",
       {1, std::numeric_limits<std::int32_t>::min(), 24, 0, 0, {}, row},
       PictureProblem::TooLarge},
      {"huge width",
       {std::numeric_limits<std::int32_t>::max(), 1, 24, 0, 0, {}, row},
       PictureProblem::TooLarge},
      {"rows missing", {1, 2, 24, 0, 0, {}, row}, PictureProblem::Corrupt},
      {"16 bits", {1, 1, 16, 0, 0, {}, row}, PictureProblem::Unsupported},
      {"run-length compressed", {1, 1, 8, 1, 0, Bytes(1024, 0), row}, PictureProblem::Unsupported},
      {"palette larger than its bits allow",
       {1, 1, 1, 0, 3, Bytes(12, 0), row},
       PictureProblem::Corrupt},
      {"palette past the end", {1, 1, 8, 0, 200, Bytes(8, 0), row}, PictureProblem::Corrupt},
  };
  for (const Case& c : cases) {
    const DecodedPicture picture = DecodeBmp(MakeBmp(c.layout));
    EXPECT_FALSE(picture.image) << c.name;
    EXPECT_EQ(picture.problem, c.problem) << c.name;
  }
}

TEST(BmpDecoding, EveryTruncationIsRefused) {
  const Bytes bytes = MakeBmp24(3, 3, std::vector<Rgb>(9, Rgb{1, 2, 3}));
  ASSERT_TRUE(DecodeBmp(bytes).image);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const DecodedPicture picture =
        DecodeBmp(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
    EXPECT_FALSE(picture.image) << length << " bytes";
    // Below two bytes the "BM" signature is incomplete, so the data is not recognised as a picture
    // at all; from two bytes on it is a BMP with something missing.
    EXPECT_EQ(picture.problem, length < 2 ? PictureProblem::NotPicture : PictureProblem::Corrupt)
        << length << " bytes";
  }
}

TEST(JpegDecoding, ColourAndGreyPicturesDecode) {
  const std::optional<Image> colour =
      DecodeJpeg(BestJpeg(16, 8, 3, SolidRgb(16, 8, {200, 30, 60}))).image;
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->width, 16);
  EXPECT_EQ(colour->height, 8);
  // The colour picture gets a wider tolerance than the grey one because its samples also pass
  // through JPEG's colour conversion and back, which adds rounding.
  EXPECT_TRUE(Near(colour->pixels[0], {200, 30, 60}, 6));
  EXPECT_TRUE(Near(colour->pixels.back(), {200, 30, 60}, 6));

  const std::optional<Image> grey = DecodeJpeg(BestJpeg(5, 3, 1, Bytes(15, 90))).image;
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->width, 5);
  // Pixel 7 of a picture 5 wide is row 1, column 2, the middle one. A single grey component must
  // be spread to all three channels.
  EXPECT_TRUE(Near(grey->pixels[7], {90, 90, 90}, 2));
}

TEST(JpegDecoding, PureBlackBecomesTransparent) {
  const std::optional<Image> black = DecodeJpeg(BestJpeg(16, 16, 3, SolidRgb(16, 16, {}))).image;
  ASSERT_TRUE(black);
  // Unlike the other colours, black is checked without tolerance: a pixel decoded as (1, 0, 0)
  // would be opaque and leave a visible speck where the picture should be transparent.
  for (const std::uint32_t pixel : black->pixels) {
    ASSERT_EQ(pixel, 0u);
  }
}

TEST(JpegDecoding, TruncatedAndCorruptFilesAreRefused) {
  const Bytes bytes = BestJpeg(16, 16, 3, SolidRgb(16, 16, {10, 200, 30}));
  ASSERT_TRUE(DecodeJpeg(bytes).image);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const DecodedPicture picture =
        DecodeJpeg(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
    EXPECT_FALSE(picture.image) << length << " of " << bytes.size() << " bytes";
    // Only empty data counts as no picture here. A single byte of the start marker is already
    // reported as corrupt, unlike BMP, where one byte is not enough.
    EXPECT_EQ(picture.problem, length == 0 ? PictureProblem::NotPicture : PictureProblem::Corrupt)
        << length << " of " << bytes.size() << " bytes";
  }
  // A valid start marker followed by bytes that form no marker, so the data is taken for a JPEG
  // and then fails.
  Bytes garbage = {0xFF, 0xD8};
  garbage.resize(400, 0x5A);
  EXPECT_EQ(DecodeJpeg(garbage).problem, PictureProblem::Corrupt);
  // Overwrite the frame header's height and width (after its marker, length and precision) with 0.
  Bytes zeroSize = bytes;
  // FF C0 opens the frame header of a baseline JPEG. Two marker bytes, two length bytes and one
  // precision byte come first, so height and width are bytes 5 to 8 after the match. The loop
  // bound keeps those bytes inside the file.
  for (std::size_t at = 0; at + 8 < zeroSize.size(); ++at) {
    if (zeroSize[at] == 0xFF && zeroSize[at + 1] == 0xC0) {
      std::fill(zeroSize.begin() + static_cast<long>(at) + 5,
                zeroSize.begin() + static_cast<long>(at) + 9, 0);
      break;
    }
  }
  EXPECT_EQ(DecodeJpeg(zeroSize).problem, PictureProblem::Corrupt);
}

// A file is refused before decoding when its end marker is missing; the walk to find that marker
// must skip segments by their length and must not refuse what the decoder accepts.
TEST(JpegDecoding, TheEndMarkerIsFoundAsTheDecoderMeetsIt) {
  const Bytes whole = BestJpeg(16, 16, 3, SolidRgb(16, 16, {10, 200, 30}));
  // A comment segment right after the start marker, holding an end marker of its own.
  Bytes commented(whole.begin(), whole.begin() + 2);
  // The length 0x0006 counts its own two bytes and the four after them, which spell the end marker
  // twice. A plain search for FF D9 would stop here, far before the real end.
  commented.insert(commented.end(), {0xFF, 0xFE, 0x00, 0x06, 0xFF, 0xD9, 0xFF, 0xD9});
  commented.insert(commented.end(), whole.begin() + 2, whole.end());
  Bytes trailing = whole;
  // Bytes after the end marker, even a lone FF that looks like the start of another marker, must
  // not make the file invalid.
  trailing.insert(trailing.end(), {0x00, 0x12, 0xFF});
  Bytes filled = whole;
  filled.insert(filled.end() - 2, {0xFF, 0xFF});  // fill bytes before the end marker
  for (const Bytes& accepted : {commented, trailing, filled}) {
    EXPECT_TRUE(DecodeJpeg(accepted).image);
  }
  // Dropping the last two bytes removes the real end marker and leaves only those inside the
  // comment, which must not count as the end.
  const Bytes commentedCut(commented.begin(), commented.end() - 2);
  EXPECT_EQ(DecodeJpeg(commentedCut).problem, PictureProblem::Corrupt);
}

// Decoding straight onto a canvas must leave exactly what decoding into an image and drawing it
// opaque leaves, wherever the picture sits: inside, across every edge, and wholly outside.
TEST(JpegDecoding, DecodingOntoATargetMatchesAnOpaqueDrawOfTheDecodedImage) {
  // A gradient gives every column and row its own colour, so a picture drawn one pixel off is
  // noticed. The largest values, 12 * 19 = 228 and 20 * 11 = 220, still fit in a byte.
  Bytes samples;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool black = x < 4 && y < 4;  // a pure black corner, drawn black and opaque
      samples.insert(samples.end(), {static_cast<std::uint8_t>(black ? 0 : 12 * x),
                                     static_cast<std::uint8_t>(black ? 0 : 20 * y),
                                     static_cast<std::uint8_t>(black ? 0 : 90)});
    }
  }
  const Bytes bytes = BestJpeg(20, 12, 3, samples);
  const std::optional<Image> decoded = DecodeJpeg(bytes).image;
  ASSERT_TRUE(decoded);
  // The canvas is 24 x 16 and the picture 20 x 12. At (3, 2) it ends at 23 and 14 and fits; at
  // (10, 4) it is cut on the right; at (-19, 11) only its last column and first five rows show. At
  // (0, -12) it ends exactly above the top row.
  const std::pair<std::int64_t, std::int64_t> offsets[] = {
      {0, 0}, {3, 2}, {-5, -3}, {10, 4}, {-19, 11}, {30, 0}, {0, -12}, {-25, -40}};
  for (const auto& [x, y] : offsets) {
    Image expected = MakeImage(24, 16);
    ClearImage(expected, {7, 8, 9});
    // Copied before the blit, so both canvases start from the same background and pixels outside
    // the picture are compared too.
    Image target = expected;
    BlitOpaque(expected, *decoded, x, y);
    // A picture wholly outside the canvas is no error: the result is still None and the canvas
    // keeps its background.
    EXPECT_EQ(DecodeJpegOnto(bytes, target, x, y), PictureProblem::None);
    EXPECT_EQ(target.pixels, expected.pixels) << "picture at " << x << ", " << y;
  }
}

// A locked texture's rows may lie further apart than its width: rows decoded in place and rows
// clipped through a spare row both land inside the view's rows, and nothing between them changes.
TEST(JpegDecoding, DecodingOntoAViewKeepsToItsRows) {
  Bytes samples;
  for (int index = 0; index < 20 * 12; ++index) {
    samples.insert(samples.end(), {static_cast<std::uint8_t>(index), 60, 200});
  }
  const Bytes bytes = BestJpeg(20, 12, 3, samples);
  // With a stride of 29 and a width of 24, five pixels lie between the end of one row and the
  // start of the next. Row 2 of the view starts at pixel 58, but at 48 in the densely packed
  // expected image.
  constexpr std::int64_t Width = 24, Height = 16, Stride = 29;
  constexpr std::uint32_t Untouched = 0x5A5A5A5Au;
  // The first position fits inside, the second is cut at the left and bottom, and the third at the
  // right and top, so both whole and clipped rows are decoded.
  for (const auto& [x, y] : {std::pair<std::int64_t, std::int64_t>{2, 1}, {-5, 9}, {10, -3}}) {
    Image expected = MakeImage(Width, Height);
    ClearImage(expected, {});
    Image memory = MakeImage(Stride, Height);
    // Marks all the memory before the view is cleared, so a clear or a decode that runs past a
    // row's 24 pixels overwrites a marked one and is caught.
    std::fill(memory.pixels.begin(), memory.pixels.end(), Untouched);
    const PixelView view{memory.pixels.data(), Width, Height, Stride};
    ClearImage(view, {});
    ASSERT_EQ(DecodeJpegOnto(bytes, expected, x, y), PictureProblem::None);
    EXPECT_EQ(DecodeJpegOnto(bytes, view, x, y), PictureProblem::None);
    for (std::int64_t row = 0; row < Height; ++row) {
      const auto start = memory.pixels.begin() + row * Stride;
      EXPECT_TRUE(std::equal(start, start + Width, expected.pixels.begin() + row * Width))
          << "row " << row << " of the picture at " << x << ", " << y;
      EXPECT_TRUE(std::all_of(start + Width, start + Stride,
                              [](std::uint32_t pixel) { return pixel == Untouched; }))
          << "between rows " << row << " and " << row + 1;
    }
  }
}

TEST(JpegDecoding, DecodingOntoATargetRefusesWhatDecodingRefuses) {
  const Bytes bytes = BestJpeg(16, 16, 3, SolidRgb(16, 16, {10, 200, 30}));
  Image target = MakeImage(16, 16);
  EXPECT_EQ(DecodeJpegOnto({}, target, 0, 0), PictureProblem::NotPicture);
  // The last 20 bytes include the end marker, so this file is refused before any row is drawn.
  EXPECT_EQ(DecodeJpegOnto(Bytes(bytes.begin(), bytes.end() - 20), target, 0, 0),
            PictureProblem::Corrupt);
  Bytes garbage = {0xFF, 0xD8};
  garbage.resize(400, 0x5A);
  EXPECT_EQ(DecodeJpegOnto(garbage, target, 0, 0), PictureProblem::Corrupt);

  // Damage in the middle of the coded data is met only after rows before it are drawn.
  Bytes samples;
  // Neighbouring tones jump by 37 modulo 251, which compresses badly and leaves a long run of
  // coded data to damage in the middle.
  for (int index = 0; index < 64 * 256; ++index) {
    const auto tone = static_cast<std::uint8_t>(index * 37 % 251);
    samples.insert(samples.end(), {tone, static_cast<std::uint8_t>(255 - tone), 90});
  }
  Bytes damaged = BestJpeg(64, 256, 3, samples);
  // The end marker stays in place, so the check for it passes and the damage is found only by the
  // decoder itself.
  std::fill(damaged.begin() + static_cast<long>(damaged.size() / 2),
            damaged.begin() + static_cast<long>(damaged.size() / 2 + 256), 0xFE);
  Image canvas = MakeImage(64, 256);
  // A failure can come after part of the picture has reached the target, so a caller must not
  // count on an unchanged canvas when the result is not None.
  EXPECT_EQ(DecodeJpegOnto(damaged, canvas, 0, 0), PictureProblem::Corrupt);
  EXPECT_NE(canvas.pixels.front(), 0u) << "the first row was drawn";
}

// The file names contradict their contents on purpose: a BMP is named .jpg and a JPEG .bmp, and
// both must load by their first bytes.
TEST(PictureFiles, LoadByContentAndRefuseOthers) {
  TemporaryFolder folder;
  WriteBytes(folder.File("named.jpg"), MakeBmp24(2, 1, {{1, 1, 1}, {2, 2, 2}}));
  WriteBytes(folder.File("picture.bmp"), BestJpeg(8, 8, 3, SolidRgb(8, 8, {100, 100, 100})));
  WriteBytes(folder.File("text.bmp"), {'h', 'e', 'l', 'l', 'o'});
  WriteBytes(folder.File("empty.jpg"), {});
  const std::optional<Image> bmp = LoadImageFile(folder.File("named.jpg")).image;
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->width, 2);
  const std::optional<Image> jpeg = LoadImageFile(folder.File("picture.bmp")).image;
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 8);
  // A missing folder on the way counts as Missing just like a missing file, while a path that is
  // itself a folder has its own result. An empty file does exist, so it is NotPicture and not
  // Missing.
  const std::pair<std::string, PictureProblem> refused[] = {
      {folder.File("text.bmp"), PictureProblem::NotPicture},
      {folder.File("empty.jpg"), PictureProblem::NotPicture},
      {folder.File("absent.jpg"), PictureProblem::Missing},
      {folder.File("absent/deeper.jpg"), PictureProblem::Missing},
      {folder.Path().string(), PictureProblem::Folder},
  };
  for (const auto& [path, problem] : refused) {
    const DecodedPicture picture = LoadImageFile(path);
    EXPECT_FALSE(picture.image) << path;
    EXPECT_EQ(picture.problem, problem) << path;
  }
}
