// queued_looks.cpp: drawing each look once, keeping it on the server and queueing the frames.
#include "platform/sdl/speedups/queued_looks.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/common/trace.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/event_pump.h"
#include "platform/sdl/speedups/flushed_present.h"
#include "platform/sdl/speedups/kept_parts.h"
#include "platform/sdl/speedups/partial_present.h"
#include "platform/sdl/speedups/present_queue.h"
#include "platform/sdl/speedups/rest_until_input.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each part costs the server a copy request per frame, and each look's pixmap holds every part:
// the changing areas are grouped into as few parts as fit this much for all looks together.
constexpr std::int64_t MostKeptBytes = std::int64_t{16} << 20;
// A frame copies only the tiles of this size in which its look differs from the last frame's:
// smaller tiles copy fewer pixels but cost the server more rectangles.
constexpr int ChangeTile = 8;
// Frames are queued this far ahead and topped up when less than RefillBefore is left; the sleep
// in between ends after LongestRest at most, for SDL's housekeeping read of the display.
constexpr Clock::duration QueuedAhead = std::chrono::milliseconds(1500);
constexpr Clock::duration RefillBefore = std::chrono::milliseconds(500);

// The window-event count at which a cycle was last declined: the board is the same until then.
std::optional<std::uint64_t> DeclinedAt;

// Draws a look as the next frame onto the window surface without presenting it; adds the areas it
// changed to `changed`. False when the frame had to be drawn whole (the window changed meanwhile).
bool DrawLookUnshown(const LookCycle& cycle, int look, std::vector<SDL_Rect>& changed) {
  cycle.drawLook(look);
  const FrameOutcome outcome = FinishFrame();
  SDL_RenderFlush(GameRenderer);
  if (outcome == FrameOutcome::DrawnWhole) {
    return false;
  }
  if (outcome == FrameOutcome::DrawnInAreas) {
    const std::vector<SDL_Rect>& areas = ChangedAreasOfFrame();
    changed.insert(changed.end(), areas.begin(), areas.end());
  }
  return true;
}

// The look as drawn on the window surface now, in its pixmap's layout; none when the surface is
// not 4 bytes a pixel.
std::optional<KeptPixels> ReadLook(const std::vector<KeptPart>& parts, const KeptLayout& layout) {
  const SDL_Surface* surface = SDL_GetWindowSurface(GameWindow);
  if (!surface || surface->format->BytesPerPixel != sizeof(std::uint32_t)) {
    return std::nullopt;
  }
  KeptPixels look{layout.width,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(layout.width) *
                                             static_cast<std::size_t>(layout.height))};
  for (const KeptPart& part : parts) {
    for (const SDL_Rect& area : part.areas) {
      const SDL_Rect kept = AreaInPixmap(part, area);
      for (int row = 0; row < area.h; ++row) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                   (area.y + row) * surface->pitch) +
            area.x;
        const auto to =
            static_cast<std::size_t>(kept.y + row) * static_cast<std::size_t>(layout.width) +
            static_cast<std::size_t>(kept.x);
        std::copy(from, from + area.w, look.pixels.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
  }
  return look;
}

// Keeps every look's changing areas in its pixmap, each look drawn once more as its frame; with the
// changed tiles on, fills `drawn` with each look's pixels.
bool KeepLooks(const LookCycle& cycle, const std::vector<int>& chain,
               const std::vector<KeptPart>& parts, const KeptLayout& layout,
               std::vector<KeptPixels>& drawn) {
  std::vector<SurfaceAreaCopy> copies;
  for (const KeptPart& part : parts) {
    for (const SDL_Rect& area : part.areas) {
      const SDL_Rect kept = AreaInPixmap(part, area);
      copies.push_back({area, kept.x, kept.y});
    }
  }
  std::vector<SDL_Rect> unused;
  for (const int look : chain) {
    if (!DrawLookUnshown(cycle, look, unused)) {
      return false;
    }
    if (SpeedUpOn(SpeedUp::ChangedTiles)) {
      std::optional<KeptPixels> pixels = ReadLook(parts, layout);
      if (!pixels) {
        return false;
      }
      drawn.at(static_cast<std::size_t>(look)) = std::move(*pixels);
    }
    if (!CopySurfaceAreasTo(KeptLookPixmap(look), copies)) {
      return false;
    }
  }
  return true;
}

// Keeps, for each two looks shown one after the other, the tiles where they differ.
bool KeepChanges(const LookCycle& cycle, const std::vector<KeptPart>& parts,
                 const std::vector<KeptPixels>& drawn) {
  std::vector<std::vector<SDL_Rect>> keptAreasOfPart;
  for (const KeptPart& part : parts) {
    std::vector<SDL_Rect>& kept = keptAreasOfPart.emplace_back();
    for (const SDL_Rect& area : part.areas) {
      kept.push_back(AreaInPixmap(part, area));
    }
  }
  const std::size_t frames = cycle.lookOfFrame.size();
  std::vector<std::pair<int, int>> done;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const int shown = cycle.lookOfFrame[frame];
    const int next = cycle.lookOfFrame[(frame + 1) % frames];
    const std::pair<int, int> looks{std::min(shown, next), std::max(shown, next)};
    if (shown == next || std::find(done.begin(), done.end(), looks) != done.end()) {
      continue;
    }
    done.push_back(looks);
    std::vector<std::vector<SDL_Rect>> changedOfPart;
    for (const std::vector<SDL_Rect>& areas : keptAreasOfPart) {
      changedOfPart.push_back(TilesThatDiffer(drawn.at(static_cast<std::size_t>(shown)),
                                              drawn.at(static_cast<std::size_t>(next)), areas,
                                              ChangeTile));
    }
    if (!KeepChangeBetween(shown, next, changedOfPart)) {
      return false;
    }
  }
  return true;
}

// Sets up the queue for the cycle: false when it cannot be kept here.
bool PrepareQueue(const LookCycle& cycle) {
  const std::vector<int> chain = LooksInFirstOrder(cycle.lookOfFrame);
  std::vector<SDL_Rect> changing;
  for (const int look : chain) {
    if (!DrawLookUnshown(cycle, look, changing)) {
      return false;
    }
  }
  changing = WithoutInnerAreas(std::move(changing));
  if (changing.empty()) {
    return false;
  }
  const int lookCount = *std::max_element(chain.begin(), chain.end()) + 1;
  std::vector<KeptPart> parts = GroupIntoParts(changing, lookCount, MostKeptBytes);
  if (parts.empty()) {
    return false;
  }
  const KeptLayout layout = StackParts(parts);
  std::vector<KeptPixels> drawn(static_cast<std::size_t>(lookCount));
  if (!OpenPresentQueue(layout, parts, lookCount) ||
      !KeepLooks(cycle, chain, parts, layout, drawn) ||
      (SpeedUpOn(SpeedUp::ChangedTiles) && !KeepChanges(cycle, parts, drawn))) {
    return false;
  }
  TraceLooksQueued(parts.size());
  return true;
}

// The refresh count at which the frame due at `due` is shown: the first refresh at or after it.
std::uint64_t RefreshCountAt(const DisplayRefreshCount& known, Clock::time_point due,
                             Clock::duration period) {
  const Clock::duration after = due - known.time;
  return known.count + static_cast<std::uint64_t>((after + period - Clock::duration(1)) / period);
}

// Queues frames and sleeps until input, an end request, a broken connection or a server that no
// longer says which refresh it is at.
void PlayQueue(const LookCycle& cycle, const RefreshTicks& ticks, DisplayRefreshCount refresh) {
  const auto cycleLength = static_cast<std::int64_t>(cycle.lookOfFrame.size());
  // Frames already due are not queued: the screen keeps the frame on it until the first queued one.
  std::int64_t queuedThrough =
      std::max<std::int64_t>(0, (Clock::now() - ticks.last) / ticks.period);
  Clock::time_point lastHousekeeping = Clock::now();
  // The look of the frame queued last; none before the first, which copies every changing area
  // (as every frame does without the changed tiles).
  std::optional<int> lastQueued;
  for (;;) {
    const Clock::time_point now = Clock::now();
    while (ticks.last + (queuedThrough + 1) * ticks.period <= now + QueuedAhead) {
      ++queuedThrough;
      const Clock::time_point due = ticks.last + queuedThrough * ticks.period;
      const int look =
          cycle.lookOfFrame[static_cast<std::size_t>((queuedThrough - 1) % cycleLength)];
      QueueLook(look, lastQueued, RefreshCountAt(refresh, due, ticks.period));
      if (SpeedUpOn(SpeedUp::ChangedTiles)) {
        lastQueued = look;
      }
    }
    SendQueuedLooks();
    const Clock::time_point lastDue = ticks.last + queuedThrough * ticks.period;
    if (RestUntilInput(std::min(now + LongestRest, lastDue - RefillBefore))) {
      return;
    }
    if (Clock::now() - lastHousekeeping >= LongestRest) {
      // SDL's own read of the display now and then (it keeps the screen saver off); whatever it
      // finds is the frame loop's.
      SDL_PumpEvents();
      lastHousekeeping = Clock::now();
      if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        return;
      }
    }
    // The display's refreshes and the game's ticks may drift apart over a long rest: the frames
    // still to queue are placed by the server's latest count.
    const std::optional<DisplayRefreshCount> latest = AskRefreshCount();
    if (!latest) {
      return;
    }
    refresh = *latest;
  }
}

}  // namespace

std::optional<std::int64_t> RestWhileLooksQueued(const std::function<LookCycle()>& makeCycle) {
  const std::optional<RefreshTicks> ticks = CurrentRefreshTicks();
  if (!SpeedUpOn(SpeedUp::QueuedLooks) || !ticks || DeclinedAt == WindowEventsTakenSoFar() ||
      !PresentQueueAvailable()) {
    return std::nullopt;
  }
  const LookCycle cycle = makeCycle();
  if (cycle.lookOfFrame.empty()) {
    return std::nullopt;
  }
  // Drawing the looks leaves the window surface, and the record of the frame on screen, at the
  // last look drawn: whatever happens below, the next frame is drawn whole.
  std::optional<DisplayRefreshCount> refresh;
  if (!PrepareQueue(cycle) || !(refresh = AskRefreshCount())) {
    ClosePresentQueue();
    RedrawNextFrame();
    DeclinedAt = WindowEventsTakenSoFar();
    return std::nullopt;
  }
  ExpireEventPump();
  PlayQueue(cycle, *ticks, *refresh);
  ClosePresentQueue();
  RedrawNextFrame();
  return WaitForRefreshAfterRest();
}

void ForgetQueuedLooks() {
  ClosePresentQueue();
}
