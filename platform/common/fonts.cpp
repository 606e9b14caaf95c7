// fonts.cpp: fonts by number, resolved through fontconfig, opened, measured and rendered by
// SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/common/shared_platform.h"
#include "platform/common/text_render.h"
#include "platform/platform.h"

namespace {

std::map<int, TTF_Font*> Fonts;

TTF_Font* FindFont(int fontId) {
  const auto found = Fonts.find(fontId);
  return found == Fonts.end() ? nullptr : found->second;
}

struct TextSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Menu entries are measured every frame; shaping the same text again each time is most of an idle
// title frame's work. Sizes are kept per font and text until that font is replaced or closed. A
// cache that fills up (text that keeps changing) is simply emptied.
constexpr std::size_t MostMeasuredTexts = 64;
std::map<std::pair<int, std::string>, TextSize> MeasuredTexts;

void ForgetMeasuredTexts(int fontId) {
  std::erase_if(MeasuredTexts, [fontId](const auto& entry) { return entry.first.first == fontId; });
}

// The measured extent of one line of text; 0 by 0 for an absent font.
TextSize MeasureText(int fontId, const std::string& text) {
  auto key = std::make_pair(fontId, text);
  if (const auto found = MeasuredTexts.find(key); found != MeasuredTexts.end()) {
    return found->second;
  }
  TTF_Font* font = FindFont(fontId);
  int width = 0;
  int height = 0;
  TextSize size;
  if (font && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) {
    size = {width, height};
  }
  if (MeasuredTexts.size() >= MostMeasuredTexts) {
    MeasuredTexts.clear();
  }
  MeasuredTexts.emplace(std::move(key), size);
  return size;
}

// Copies the alpha of a rendered surface into a white coverage image.
Image CoverageFromSurface(SDL_Surface* rendered) {
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  Image image;
  if (!surface) {
    return image;
  }
  image.width = surface->w;
  image.height = surface->h;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      image.pixels[static_cast<std::size_t>(y) * surface->w + x] =
          (row[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

// The font file for a face name, looked up once. The lookup reads the system's whole font
// configuration and maps its caches, some 0.4 MiB that nothing needs once the file is known; fonts
// are opened at start-up only, so both are released after each new face name.
const std::string& FontFileFor(const std::string& faceName) {
  static std::map<std::string, std::string> filesByFace;
  auto found = filesByFace.find(faceName);
  if (found == filesByFace.end()) {
    found = filesByFace.emplace(faceName, ResolveFontFile(faceName)).first;
    FcFini();
  }
  return found->second;
}

}  // namespace

int PointsToPixels(int points) {
  return points * 96 / 72;
}

// Whether the process has no file descriptor left to open a file with.
bool OutOfFileDescriptors() {
  const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe >= 0) {
    close(probe);
    return false;
  }
  return errno == EMFILE || errno == ENFILE;
}

std::string ResolveFontFile(const std::string& faceName) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* matchedFile = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch) {
    file = reinterpret_cast<const char*>(matchedFile);
  }
  if (match) {
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

void LoadFont(int fontId, const std::string& faceName, int points) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    return;
  }
  const std::string& file = FontFileFor(faceName);
  const int pixels = PointsToPixels(points);
  if (pixels <= 0) {
    return;
  }
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixels);
  if (!font && OutOfFileDescriptors()) {
    // The font may well be there: the process could not open the files that would find it.
    SayOnce("could not load a font for the face name \"" + faceName +
            "\": " + std::strerror(EMFILE) + ", so no text can be shown.");
    return;
  }
  if (!font) {
    // Without a font every caption and menu entry is blank, and no entry can be clicked.
    SayOnce("no font answering to the face name \"" + faceName +
            "\" was found, so no text can be shown; the Debian package fonts-liberation "
            "supplies one.");
    return;  // the number keeps what it held
  }
  if (TTF_Font* old = FindFont(fontId)) {
    TTF_CloseFont(old);
  }
  Fonts[fontId] = font;
  ForgetMeasuredTexts(fontId);
  BackendForgetFont(fontId);
}

void CloseAllFonts() {
  for (const auto& [fontId, font] : Fonts) {
    TTF_CloseFont(font);
  }
  Fonts.clear();
  MeasuredTexts.clear();
}

std::int64_t TextWidth(int fontId, const std::string& text) {
  return MeasureText(fontId, text).width;
}

std::int64_t TextHeight(int fontId, const std::string& text) {
  return MeasureText(fontId, text).height;
}

Image RenderTextCoverage(int fontId, const std::string& text) {
  TTF_Font* font = FindFont(fontId);
  if (!font || text.empty()) {
    return {};
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    return {};
  }
  Image image = CoverageFromSurface(rendered);
  SDL_FreeSurface(rendered);
  return image;
}
