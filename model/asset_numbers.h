// asset_numbers.h: the fixed numbers under which sprites, sounds and fonts are loaded.
//
// A leaf: the model names its sounds by these numbers, and every folder above it names sprites and
// fonts by them; the files behind the numbers are listed in frame_parts/asset_catalogue.h.
#pragma once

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
