// platform.h: the runtime the game is written against, as plain functions over numbered objects.
//
// The game (frame/, model/, render/, screens/) calls nothing else. The game executable links the
// SDL2 backend (platform/sdl/); the tests link the headless backend (platform/headless/) instead.
// Both backends define every function below; the parts that are pure pixel or file work are shared
// (platform/common/, platform/raster/).
//
// No result of opening the window or the screen, or of loading an asset, needs to be examined: a
// missing asset leaves its number empty, drawing it draws nothing and measuring it gives 0.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rgb.h"
#include "platform/system/outcome.h"

// The alpha at which DrawSpriteBlended draws a sprite as it is.
inline constexpr int FullAlpha = 255;

// ---- Lifetime

// Opens each of the descriptors 0, 1 and 2 that is closed onto /dev/null, so that no file or
// connection opened later takes its number. Called by the game's and the editor's main, before
// anything else.
void OpenClosedStandardDescriptors();
// What the platform's own last lines call the program ("the display was lost; the game ends"):
// "game" unless the program names itself, as the editor does, before InitPlatform.
void SetProgramNoun(std::string noun);
// Start-up step 1: initialise display, input, sound and text. Called once, first.
void InitPlatform();
// Releases every object and facility. Called once, last, from every path that ends the game.
void ShutdownPlatform();
// Whether the system asked the game to end (SIGTERM, SIGINT or SIGHUP) since InitPlatform. Every
// loop tests it once per frame and then ends the game through its ordinary shutdown.
bool EndRequested();

// ---- Window and screen

// Opens the borderless window that covers the desktop. Close requests to it are ignored.
void OpenGameWindow(const std::string& title);
// Size of the window's inner area in pixels, read after the window is open.
std::int64_t WindowInnerWidth();
std::int64_t WindowInnerHeight();
// Opens the double-buffered screen over the inner area; presenting waits for the vertical refresh.
void OpenScreen(std::int64_t width, std::int64_t height);
// Confines and captures the pointer and hides the system pointer. Called once at start-up.
void GrabPointer();
// Shows the frame drawn since the last present.
void PresentScreen();
// PresentScreen for a frame whose successors change with input alone (the title and ending menus,
// a play screen with no glow showing). While its frames repeat the one on screen the game may sleep
// until input comes, instead of waking at every refresh; the next frame then starts at the refresh
// where an unbroken run of frames would have sampled that input, so input is seen at the same frame
// as with PresentScreen. Returns how many frames the sleep stood in for (0 without one): a loop
// that counts frames catches up by that many.
std::int64_t PresentInputDrivenScreen();
// A screen whose frames, while input is still, run through a cycle of looks (the play screen's
// glow pulse): the look of each coming frame, from the next one on, for one whole cycle (the cycle
// then repeats), and a way to draw any look as a whole frame, exactly as that frame would be drawn.
struct LookCycle {
  std::vector<int> lookOfFrame;
  std::function<void(int look)> drawLook;
};
// PresentScreen for such a screen. While input stays still and no sound is due, the game may hand
// the display the coming frames ahead and sleep until input comes; the next frame then starts at
// the refresh where an unbroken run of frames would have sampled that input. `cycle` is asked for
// only then. Returns how many frames the sleep stood in for (0 without one).
std::int64_t PresentCyclingScreen(const std::function<LookCycle()>& cycle);

// ---- Sprites
// Sprite numbers are the game's own (see frame_parts/asset_catalogue.h). Pure black is transparent.

// Loads a BMP or JPEG file into a sprite number, replacing what it held; an unreadable file leaves
// the number as it was. Backslashes in the path are folder separators.
void LoadSprite(int spriteId, const std::string& path);
// Starts reading and decoding a picture file on a worker thread, so that the first LoadSprite of
// the same path finds it decoded; that LoadSprite waits for a decode still under way. Called at the
// top of start-up for the pictures of the first frame, so that decoding overlaps opening the
// window.
void PrefetchSprite(const std::string& path);
void FreeSprite(int spriteId);
std::int64_t SpriteWidth(int spriteId);
std::int64_t SpriteHeight(int spriteId);
// Draws every pixel, black ones as black.
void DrawSpriteOpaque(int spriteId, std::int64_t x, std::int64_t y);
// Leaves black pixels out and blends the rest at a global alpha 0..255 (255 draws them unchanged).
void DrawSpriteBlended(int spriteId, std::int64_t x, std::int64_t y, int alpha);

// ---- Compositions
// Static screens (the title picture, each level's backdrop) are composed once on a screen-sized
// canvas with exact pixels, then captured into a sprite. Between BeginComposition and
// CaptureComposition every drawing call above and below goes to the canvas instead of the screen.

// Starts a composition on a canvas of the screen's size, all black, to be captured into
// `spriteId`. The canvas may be the very memory the sprite is shown from on the screen (so no
// second screen-sized buffer is kept): from here until the capture the sprite is drawn into the
// composition only (its picture, where it has one), not on the screen. Beginning again before the
// capture starts over on a black canvas.
void BeginComposition(int spriteId);
// Clears the screen (or the canvas while composing) to one colour.
void ClearScreen(Rgb colour);
// One-pixel line including both end points; alpha 255 writes the colour, a lower alpha blends it as
// (old * (255 - alpha) + colour * alpha) / 255 per channel, truncating. Compositions only.
void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour,
              int alpha);
// Filled disc; radius 2 covers 21 pixels in rows of 3, 5, 5, 5, 3. Compositions only.
void DrawDisc(std::int64_t centreX, std::int64_t centreY, std::int64_t radius, Rgb colour);
// Draws a BMP or JPEG file opaque onto the open composition's canvas at (x, y), leaving the pixels
// that loading it into a sprite and drawing that opaque would leave, but without keeping it in a
// sprite: a JPEG is decoded straight onto the canvas, so no picture-sized buffer is made or kept.
// False when no composition is open or the file gives no picture; the canvas may then hold part of
// a damaged one.
bool DrawPictureOnComposition(const std::string& path, std::int64_t x, std::int64_t y);
// Ends the composition and stores the whole canvas in its sprite, replacing what it held.
void CaptureComposition();

// ---- Text

// Loads a font face by name (resolved through the system's font configuration) at a size in points,
// converted to pixels at 96 dots per inch whatever the display reports.
void LoadFont(int fontId, const std::string& faceName, int points);
// Draws one line of text with a transparent background; (x, y) is its top-left corner.
void DrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text, Rgb colour);
std::int64_t TextWidth(int fontId, const std::string& text);
std::int64_t TextHeight(int fontId, const std::string& text);

// ---- Input

enum class WindowEventKind { LeftPress, LeftRelease, Other };

// Takes the next pending window event without waiting; false when none is pending. A double-click's
// second press and every event that is not a left press or release come out as Other.
bool TakeWindowEvent(WindowEventKind& kind);
// Pointer position relative to the inner area; -1 when the pointer is outside it on either axis.
std::int64_t PointerX();
std::int64_t PointerY();
// Takes a snapshot of the keyboard; while the window lacks focus every key reads as up.
void SampleKeyboard();
// Whether Escape was down in the last snapshot.
bool EscapeDownInSnapshot();

// ---- Editor input
// The level editor needs more keys than Escape, and the right button; the game never asks for them.
// Every window event that TakeWindowEvent takes notes its key presses and right-button presses;
// these functions hand them back, oldest first. Only the newest few are kept, so a program that
// never asks (the game) keeps no backlog.

struct KeyPress {
  int key = 0;        // 'a'..'z', '0'..'9', ' ', or one of the key codes below
  bool ctrl = false;  // a Control key was down
  // A character typed as text, as the keyboard layout and Shift make it: `key` is then its
  // printable ASCII code (32 to 126). The key press that typed it comes as a press of its own.
  bool typed = false;
};
inline constexpr int KeyEscape = 27;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyBackspace = 8;

// The oldest noted key press; false when none is left.
bool TakeKeyPress(KeyPress& press);
// True, once each, for every noted press of the right button.
bool TakeRightPress();
// Forgets every noted press, for a program coming back from a loop that did not look at them.
void ForgetPresses();

// ---- Sound

// Loads a PCM WAV file into a sound number. Without an audio device sounds are silently absent.
void LoadSound(int soundId, const std::string& path);
// Plays a sound once from its start; one that is still playing restarts.
void PlaySound(int soundId);
// Sets the playback rate in samples per second, at once and for later plays.
void SetSoundRate(int soundId, std::int64_t samplesPerSecond);

// ---- Files (one file at a time: the game's file number 1)

// Opens a regular file for reading. False when it does not open; LastOpenFailure then says
// whether something stood at the path.
bool OpenFileForReading(const std::string& path);
// Why the last OpenFileForReading failed when something stands at the path: a folder, a FIFO or a
// device ("not a regular file"), or a file the system refused ("Permission denied", "Too many
// levels of symbolic links", "Not a directory" for a file where a folder of the path should be).
// `found` is false after one that opened, and after one where nothing was at the path at all.
struct OpenedFileFailure {
  bool found = false;
  // The system refused a file that may hold data: not a folder, a FIFO or a device, and not a
  // path through a file where a folder should be.
  bool refused = false;
  std::string reason;
  int error = 0;  // the errno of a refused file
};
OpenedFileFailure LastOpenFailure();
// Starts the file anew. The bytes go to a temporary file in the same folder; the file at `path`
// keeps its old content until CloseWrittenFile puts the new one in its place. Not done, with the
// system's reason ("creating: Permission denied"), when the temporary file cannot be created (a
// missing or read-only folder).
Outcome<> CreateFileForWriting(const std::string& path);
// Reads past the end of the file give 0.
std::int8_t ReadSignedByte();
std::int32_t ReadInt32LittleEndian();
void WriteInt32LittleEndian(std::int32_t value);
// Closes the file being written: its bytes are flushed to disk and renamed over the old file, so
// the path holds the old content or all of the new, never a part. Not done, with the system's
// reason ("writing: No space left on device"), when writing, flushing or renaming failed: the
// temporary file is then removed and the old file stays as it was.
Outcome<> CloseWrittenFile();
// Closes the open file. A file still being written is finished as CloseWrittenFile finishes it,
// for the callers that only want a clean slate (opening the next file, shutting down).
void CloseFile();
// Removes the temporary files that writing `path` left behind in its folder when the process
// writing it was killed: only names of the form "<name>.<process number>.new" whose process no
// longer runs, and only plain files. Called once at start-up, for the progress file.
void RemoveLeftoverWrites(const std::string& path);

// ---- Messages

// Writes "Quorvane: " and the line to standard error, unless the same line was already said since
// InitPlatform: a problem that repeats every level is told once.
void SayOnce(const std::string& line);

// ---- Clock

std::int64_t Milliseconds();
void SleepOneMillisecond();
