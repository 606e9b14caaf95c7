// main.cpp: the asset generator: writes the game's sprites, pictures and sounds into a game folder.
//
//   quorvane_asset_generator sprites <images dir>     fourteen board sprites and the logo (BMP)
//   quorvane_asset_generator picture <index> <file>   background picture 0..7 (JPEG)
//   quorvane_asset_generator sounds <sfx dir>         1.wav (piece tap) and 2.wav (chime)
//   quorvane_asset_generator icon <size> <file>       the desktop icon, size x size pixels (PNG)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/logo.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/sprites.h"

namespace {

constexpr int JpegQuality = 90;
constexpr int LargestIcon = 1024;

bool WriteSprites(const std::string& folder) {
  struct Named {
    const char* file;
    Rgb8Image image;
  };
  const Named sprites[] = {
      {"souris.bmp", PaintPointer()},
      {"pieceN.bmp", PaintBody(false)},
      {"pieceB.bmp", PaintBody(true)},
      {"angle1.bmp", PaintArmHorizontal(false)},
      {"angle2.bmp", PaintArmFalling(false)},
      {"angle3.bmp", PaintArmRising(false)},
      {"angleb1.bmp", PaintArmHorizontal(true)},
      {"angleb2.bmp", PaintArmFalling(true)},
      {"angleb3.bmp", PaintArmRising(true)},
      {"ligneH.bmp", PaintBeamHorizontal()},
      {"ligneD1.bmp", PaintBeamFalling()},
      {"ligneD2.bmp", PaintBeamRising()},
      {"light.bmp", PaintGlow()},
      {"circle.bmp", PaintHoverRing()},
      {"zel.bmp", PaintLogo()},
  };
  bool ok = true;
  for (const Named& sprite : sprites) {
    ok = WriteBmp(folder + "/" + sprite.file, sprite.image) && ok;
  }
  return ok;
}

bool WriteSounds(const std::string& folder) {
  return WriteWav(folder + "/1.wav", SynthesisePieceTap()) &&
         WriteWav(folder + "/2.wav", SynthesiseChime());
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: quorvane_asset_generator sprites <dir> | picture <0..7> <file> | sounds <dir> |\n"
      "       quorvane_asset_generator icon <size> <file>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    return Usage();
  }
  const std::string command = argv[1];
  bool ok = false;
  if (command == "sprites" && argc == 3) {
    ok = WriteSprites(argv[2]);
  } else if (command == "sounds" && argc == 3) {
    ok = WriteSounds(argv[2]);
  } else if (command == "picture" && argc == 4) {
    const int index = std::atoi(argv[2]);
    if (index < 0 || index >= PictureCount) {
      return Usage();
    }
    ok = WriteJpeg(argv[3], PaintPicture(index), JpegQuality);
  } else if (command == "icon" && argc == 4) {
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > LargestIcon) {
      return Usage();
    }
    ok = WritePng(argv[3], PaintIcon(size));
  } else {
    return Usage();
  }
  if (!ok) {
    std::fprintf(stderr, "quorvane_asset_generator: could not write %s output\n", command.c_str());
    return 1;
  }
  return 0;
}
