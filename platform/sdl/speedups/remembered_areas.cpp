// remembered_areas.cpp: keeping composed areas by the draws that made them, and copying them back.
#include "platform/sdl/speedups/remembered_areas.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// An area and the draws that reach into it, in order: what its pixels are made of.
struct AreaRecipe {
  SDL_Rect area{};
  // Order counts, both in the comparison and in the hash: the same draws in another order are a
  // different recipe.
  std::vector<FrameDraw> draws;

  // The hash only finds a candidate. This comparison decides whether kept pixels may stand in for
  // the draws, so two recipes with one hash never show each other's pixels.
  bool operator==(const AreaRecipe& other) const {
    return area.x == other.area.x && area.y == other.area.y && area.w == other.area.w &&
           area.h == other.area.h && draws == other.draws;
  }
};

struct KeptArea {
  AreaRecipe recipe;
  // Owned by the entry but without a destructor to free it, so an entry has to leave through Drop
  // or ForgetRememberedAreas.
  SDL_Texture* pixels = nullptr;
  std::uint64_t lastUsed = 0;
};

// At most this many pixels are kept (8 MB at 4 bytes each): a glowing level's areas at every alpha
// of the pulse, many times over.
constexpr std::int64_t MostKeptPixels = 2'000'000;
// Recipes seen once are forgotten in bulk beyond this many.
constexpr std::size_t MostSeenOnce = 4096;

struct Memory {
  std::unordered_map<std::uint64_t, KeptArea> kept;  // by the recipe's hash
  std::unordered_set<std::uint64_t> seenOnce;
  // The sum of width times height over `kept`; Keep adds to it and Drop subtracts.
  std::int64_t keptPixels = 0;
  std::uint64_t useCount = 0;
};

// Neither recipe nor hash names the renderer, so what was kept with one must be forgotten before
// another is used.
Memory Remembered;

void Mix(std::uint64_t& hash, std::uint64_t value) {
  // FNV-1a over the value's bytes.
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= (value >> (8 * byte)) & 0xFF;
    hash *= 0x100000001B3ULL;
  }
}

std::uint64_t HashOf(const AreaRecipe& recipe) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const int value : {recipe.area.x, recipe.area.y, recipe.area.w, recipe.area.h}) {
    // The cast to 32 bits keeps a negative coordinate from being sign-extended: -1 is mixed as
    // 0xFFFFFFFF.
    Mix(hash, static_cast<std::uint32_t>(value));
  }
  for (const FrameDraw& draw : recipe.draws) {
    Mix(hash, draw.serial);
    Mix(hash, reinterpret_cast<std::uintptr_t>(draw.texture));
    for (const int value : {draw.target.x, draw.target.y, draw.target.w, draw.target.h}) {
      Mix(hash, static_cast<std::uint32_t>(value));
    }
    // Each value has its own bits: alpha 255, opaque 1 and colour (1, 2, 3) give 0xFF01010203.
    Mix(hash, (std::uint64_t{draw.alpha} << 32) | (std::uint64_t{draw.opaque} << 24) |
                  (std::uint64_t{draw.colour.r} << 16) | (std::uint64_t{draw.colour.g} << 8) |
                  draw.colour.b);
  }
  return hash;
}

AreaRecipe RecipeOf(const SDL_Rect& area, const std::vector<FrameDraw>& draws) {
  AreaRecipe recipe{area, {}};
  for (const FrameDraw& draw : draws) {
    // A draw without a texture is kept wherever its target lies. A textured one must overlap the
    // area, and sharing only an edge does not count.
    if (!draw.texture || SDL_HasIntersection(&draw.target, &area)) {
      recipe.draws.push_back(draw);
    }
  }
  return recipe;
}

void Compose(SDL_Renderer* renderer, const AreaRecipe& recipe) {
  // Draws may reach beyond the area, and the clip keeps them from painting its surroundings.
  // Afterwards clipping is switched off, not put back to what it was.
  SDL_RenderSetClipRect(renderer, &recipe.area);
  for (const FrameDraw& draw : recipe.draws) {
    PlayDraw(renderer, draw, true);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void CopyBack(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& area) {
  // The kept pixels are already blended, so they replace what is there, with neutral alpha and
  // colour factors.
  SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(pixels, 255);
  SDL_SetTextureColorMod(pixels, 255, 255, 255);
  SDL_RenderCopy(renderer, pixels, nullptr, &area);
}

void Drop(std::unordered_map<std::uint64_t, KeptArea>::iterator kept) {
  Remembered.keptPixels -= std::int64_t{kept->second.recipe.area.w} * kept->second.recipe.area.h;
  SDL_DestroyTexture(kept->second.pixels);
  Remembered.kept.erase(kept);
}

void MakeRoomFor(std::int64_t pixels) {
  // With 1,900,000 pixels kept and 200,000 to come, the least recently used entries go until at
  // most 1,800,000 remain.
  while (!Remembered.kept.empty() && Remembered.keptPixels + pixels > MostKeptPixels) {
    auto oldest = Remembered.kept.begin();
    for (auto kept = Remembered.kept.begin(); kept != Remembered.kept.end(); ++kept) {
      if (kept->second.lastUsed < oldest->second.lastUsed) {
        oldest = kept;
      }
    }
    Drop(oldest);
  }
}

// Reads the area just composed back from the renderer into a texture of its own.
void Keep(SDL_Renderer* renderer, AreaRecipe recipe, std::uint64_t hash) {
  const SDL_Rect& area = recipe.area;
  const std::int64_t pixelCount = std::int64_t{area.w} * area.h;
  // Such an area would empty the memory and still not fit: 1920 x 1080 is 2,073,600 pixels.
  if (pixelCount > MostKeptPixels) {
    return;
  }
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 format =
      window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  if (SDL_BYTESPERPIXEL(format) != 4) {
    return;  // only four-byte pixels are kept
  }
  std::vector<Uint32> read(static_cast<std::size_t>(pixelCount));
  if (SDL_RenderReadPixels(renderer, &area, format, read.data(), area.w * 4) != 0) {
    return;
  }
  SDL_Texture* pixels =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
  if (!pixels) {
    return;
  }
  if (SDL_UpdateTexture(pixels, nullptr, read.data(), area.w * 4) != 0) {
    SDL_DestroyTexture(pixels);
    return;
  }
  // Emplace does not replace an existing key, so without this step the new texture would be lost
  // and its pixels still counted.
  if (auto same = Remembered.kept.find(hash); same != Remembered.kept.end()) {
    Drop(same);  // another recipe of the same hash: the newer one stays
  }
  MakeRoomFor(pixelCount);
  Remembered.keptPixels += pixelCount;
  Remembered.kept.emplace(hash, KeptArea{std::move(recipe), pixels, ++Remembered.useCount});
}

}  // namespace

// An area is composed and its hash noted at first sight, composed again and kept at the second,
// and copied back from the third on while its entry lasts. One-off areas thus never pay for the
// read-back.
void PlayInsideRemembered(SDL_Renderer* renderer, const std::vector<FrameDraw>& draws,
                          const std::vector<SDL_Rect>& areas) {
  for (const SDL_Rect& area : areas) {
    AreaRecipe recipe = RecipeOf(area, draws);
    const std::uint64_t hash = HashOf(recipe);
    if (auto kept = Remembered.kept.find(hash);
        kept != Remembered.kept.end() && kept->second.recipe == recipe) {
      kept->second.lastUsed = ++Remembered.useCount;
      CopyBack(renderer, kept->second.pixels, area);
      continue;
    }
    Compose(renderer, recipe);
    // Clearing comes before the insert so that the current hash survives it; the others must be
    // seen twice again.
    if (Remembered.seenOnce.size() >= MostSeenOnce) {
      Remembered.seenOnce.clear();
    }
    if (!Remembered.seenOnce.insert(hash).second) {
      Keep(renderer, std::move(recipe), hash);
    }
  }
}

std::size_t KeptAreaCount() {
  return Remembered.kept.size();
}

// Call this while the renderer still exists: destroying a renderer frees its textures too, and the
// pointers held here would then dangle.
void ForgetRememberedAreas() {
  for (auto& [hash, kept] : Remembered.kept) {
    SDL_DestroyTexture(kept.pixels);
  }
  Remembered = Memory{};
}
