// asset_catalogue.h: the files behind the fixed sprite, sound and font numbers.
#pragma once

#include <array>

#include "model/asset_numbers.h"

struct SpriteFile {
  int spriteId;
  const char* path;
};

// Every sprite file and the number it loads under: the game loads them, the asset generator
// paints them, and the build reads the file names from here to know what the generator makes, so
// keep one entry per line. Start-up loads them in this order, all but the logo, which the title
// and the ending load when they show it.
inline constexpr std::array<SpriteFile, 15> SpriteFiles = {{
    {SpriteId::Pointer, "images/souris.bmp"},
    {SpriteId::BodyDark, "images/pieceN.bmp"},
    {SpriteId::BodyLight, "images/pieceB.bmp"},
    {SpriteId::ArmDarkHorizontal, "images/angle1.bmp"},
    {SpriteId::ArmDarkFalling, "images/angle2.bmp"},
    {SpriteId::ArmDarkRising, "images/angle3.bmp"},
    {SpriteId::ArmLitHorizontal, "images/angleb1.bmp"},
    {SpriteId::ArmLitFalling, "images/angleb2.bmp"},
    {SpriteId::ArmLitRising, "images/angleb3.bmp"},
    {SpriteId::BarHorizontal, "images/ligneH.bmp"},
    {SpriteId::BarFalling, "images/ligneD1.bmp"},
    {SpriteId::BarRising, "images/ligneD2.bmp"},
    {SpriteId::Glow, "images/light.bmp"},
    {SpriteId::HoverRing, "images/circle.bmp"},
    {SpriteId::Logo, "images/zel.bmp"},
}};

// The file of sprite `spriteId` in SpriteFiles; "" for a number without a file.
constexpr const char* SpritePath(int spriteId) {
  for (const SpriteFile& sprite : SpriteFiles) {
    if (sprite.spriteId == spriteId) {
      return sprite.path;
    }
  }
  return "";
}

inline constexpr const char* LogoPath = SpritePath(SpriteId::Logo);
inline constexpr const char* TitlePicturePath = "images/1.jpg";
inline constexpr const char* PieceMovedSoundPath = "sfx\\1.wav";
inline constexpr const char* ChimeSoundPath = "sfx\\2.wav";
inline constexpr const char* FontFace = "Times New Roman";
inline constexpr int LargeFontPoints = 30;
inline constexpr int SmallFontPoints = 10;
