// asset_catalogue.h: the files behind the fixed sprite, sound and font numbers.
#pragma once

#include <array>

#include "model/asset_numbers.h"

// Pairs sprite numbers with image paths in a compile-time table and keeps the title picture, logo,
// sounds and font as separate constants. The paths are relative, so they resolve against the
// current folder. The table's size is written out, so a new row needs a larger size to compile.
struct SpriteFile {
  int spriteId;
  const char* path;
};

// The sprites loaded at start-up, in loading order.
inline constexpr std::array<SpriteFile, 14> StartUpSprites = {{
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
}};

// This picture and the logo have no row in the table above, so a loop over it does not load them.
inline constexpr const char* TitlePicturePath = "images/1.jpg";
inline constexpr const char* LogoPath = "images/zel.bmp";
// The doubled backslash matters: a single one before the 1 would start an octal escape.
inline constexpr const char* PieceMovedSoundPath = "sfx\\1.wav";
inline constexpr const char* ChimeSoundPath = "sfx\\2.wav";
inline constexpr const char* FontFace = "Times New Roman";
inline constexpr int LargeFontPoints = 30;
inline constexpr int SmallFontPoints = 10;
