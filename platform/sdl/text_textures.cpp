// text_textures.cpp: frame drawing of text from a small cache of textures, so that menu text is
// rendered once rather than every frame.
#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/common/text_render.h"
#include "platform/sdl/sdl_context.h"

namespace {

// The shared renderer gives white text whose alpha is the glyph coverage, so one texture serves
// every colour of the same text: the colour is applied as a colour modulation when drawn.
using TextKey = std::pair<int, std::string>;

// The game draws a handful of fixed texts; a cache that fills up (text that keeps changing) is
// simply emptied rather than tracked entry by entry.
constexpr std::size_t MostCachedTexts = 64;

std::map<TextKey, GameTexture> TextTextures;

// The cached texture for a text, rendered on first use; texture null for an absent font or empty
// text.
GameTexture TextureForText(int fontId, const std::string& text) {
  TextKey key{fontId, text};
  auto found = TextTextures.find(key);
  if (found != TextTextures.end()) {
    return found->second;
  }
  const Image coverage = RenderTextCoverage(fontId, text);
  if (coverage.width <= 0 || coverage.height <= 0) {
    return {};
  }
  if (TextTextures.size() >= MostCachedTexts) {
    DestroyTextTextures();
  }
  const GameTexture texture = CreateTextureFromImage(coverage, false);
  if (texture.texture) {
    TextTextures.emplace(std::move(key), texture);
  }
  return texture;
}

}  // namespace

void BackendDrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text,
                     Rgb colour) {
  if (!GameRenderer) {
    return;
  }
  const GameTexture texture = TextureForText(fontId, text);
  if (texture.texture) {
    DrawTextureAt(texture, x, y, 255, false, {colour.red, colour.green, colour.blue, 255});
  }
}

void BackendForgetFont(int fontId) {
  for (auto entry = TextTextures.begin(); entry != TextTextures.end();) {
    if (entry->first.first == fontId) {
      DestroyGameTexture(entry->second);
      entry = TextTextures.erase(entry);
    } else {
      ++entry;
    }
  }
}

void DestroyTextTextures() {
  for (auto& [key, texture] : TextTextures) {
    DestroyGameTexture(texture);
  }
  TextTextures.clear();
}
