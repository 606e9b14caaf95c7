// picture_fuzz.cpp: BMP and JPEG decoding of arbitrary bytes. A picture that decodes must be
// within the size limit and hold exactly its pixels; a refusal must say why.
#include "fuzz/fuzz_target.h"
#include "platform/raster/decode.h"

namespace {

void CheckDecoded(const DecodedPicture& picture) {
  if (!picture.image) {
    FuzzCheck(picture.problem != PictureProblem::None, "a refused picture has a reason");
    return;
  }
  const Image& image = *picture.image;
  FuzzCheck(picture.problem == PictureProblem::None, "a decoded picture has no problem");
  FuzzCheck(image.width > 0 && image.height > 0, "a decoded picture has pixels");
  FuzzCheck(image.width * image.height <= PictureAreaLimit,
            "a decoded picture is within the limit");
  FuzzCheck(image.pixels.size() == static_cast<std::size_t>(image.width * image.height),
            "a decoded picture holds width x height pixels");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
#if defined(QUORVANE_FUZZ_BMP)
  CheckDecoded(DecodeBmp(bytes));
#else
  CheckDecoded(DecodeJpeg(bytes));
#endif
  return 0;
}
