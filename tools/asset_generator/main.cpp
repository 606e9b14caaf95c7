// main.cpp: the asset generator: writes the game's sprites, pictures and sounds into a game folder.
//
//   quorvane_asset_generator sprites <images dir>     every file of the game's sprite table (BMP)
//   quorvane_asset_generator picture <index> <file>   background picture 0..7 (JPEG)
//   quorvane_asset_generator sounds <sfx dir>         1.wav (piece tap) and 2.wav (chime)
//   quorvane_asset_generator icon <size> <file>       the desktop icon, size x size pixels (PNG)
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame_parts/asset_catalogue.h"
#include "platform/system/report.h"
#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/logo.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/sprites.h"

namespace {

constexpr int JpegQuality = 90;
constexpr int LargestIcon = 1024;

Rgb8Image PaintSprite(int spriteId) {
  switch (spriteId) {
    case SpriteId::Pointer:
      return PaintPointer();
    case SpriteId::BodyDark:
      return PaintBody(false);
    case SpriteId::BodyLight:
      return PaintBody(true);
    case SpriteId::ArmDarkHorizontal:
      return PaintArmHorizontal(false);
    case SpriteId::ArmDarkFalling:
      return PaintArmFalling(false);
    case SpriteId::ArmDarkRising:
      return PaintArmRising(false);
    case SpriteId::ArmLitHorizontal:
      return PaintArmHorizontal(true);
    case SpriteId::ArmLitFalling:
      return PaintArmFalling(true);
    case SpriteId::ArmLitRising:
      return PaintArmRising(true);
    case SpriteId::BarHorizontal:
      return PaintBeamHorizontal();
    case SpriteId::BarFalling:
      return PaintBeamFalling();
    case SpriteId::BarRising:
      return PaintBeamRising();
    case SpriteId::Glow:
      return PaintGlow();
    case SpriteId::HoverRing:
      return PaintHoverRing();
    case SpriteId::Logo:
      return PaintLogo();
    default:
      return {};
  }
}

// Every file of the game's sprite table, into the images folder `folder`.
bool WriteSprites(const std::string& folder) {
  bool ok = true;
  for (const SpriteFile& sprite : SpriteFiles) {
    const Rgb8Image image = PaintSprite(sprite.spriteId);
    const std::string file = std::filesystem::path(sprite.path).filename().string();
    if (image.width == 0) {
      Report("nothing paints " + file);
      ok = false;
      continue;
    }
    ok = WriteBmp(folder + "/" + file, image) && ok;
  }
  return ok;
}

bool WriteSounds(const std::string& folder) {
  return WriteWav(folder + "/1.wav", SynthesisePieceTap()) &&
         WriteWav(folder + "/2.wav", SynthesiseChime());
}

int Usage() {
  ReportText(
      "usage: quorvane_asset_generator sprites <dir> | picture <0..7> <file> | sounds <dir> |\n"
      "       quorvane_asset_generator icon <size> <file>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  SetReportingName("quorvane_asset_generator");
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
    Report("could not write " + command + " output");
    return 1;
  }
  return 0;
}
