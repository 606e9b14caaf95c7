// asset_catalogue.h: the fixed numbers under which sprites, sounds and fonts are loaded, and their
// files.
#pragma once

#include <array>

namespace SpriteId {
inline constexpr int Pointer = 0;
inline constexpr int BodyDark = 1;
inline constexpr int BodyLight = 2;
inline constexpr int ArmDarkHorizontal = 10;  // arms 2 and 16
inline constexpr int ArmDarkFalling = 11;     // arms 4 and 32
inline constexpr int ArmDarkRising = 12;      // arms 1 and 8
inline constexpr int ArmLitHorizontal = 20;
inline constexpr int ArmLitFalling = 21;
inline constexpr int ArmLitRising = 22;
inline constexpr int BarHorizontal = 30;
inline constexpr int BarFalling = 40;
inline constexpr int BarRising = 50;
inline constexpr int Glow = 60;
inline constexpr int HoverRing = 70;
inline constexpr int Backdrop = 100;  // full-screen picture, then each captured composition
inline constexpr int Logo = 101;
}  // namespace SpriteId

namespace SoundId {
inline constexpr int PieceMoved = 0;
inline constexpr int Chime = 1;
}  // namespace SoundId

namespace FontId {
inline constexpr int Large = 1;  // level caption, menu entries, ending message
inline constexpr int Small = 2;  // version caption
}  // namespace FontId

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

inline constexpr const char* TitlePicturePath = "images/1.jpg";
inline constexpr const char* LogoPath = "images/zel.bmp";
inline constexpr const char* PieceMovedSoundPath = "sfx\\1.wav";
inline constexpr const char* ChimeSoundPath = "sfx\\2.wav";
inline constexpr const char* FontFace = "Times New Roman";
inline constexpr int LargeFontPoints = 30;
inline constexpr int SmallFontPoints = 10;
