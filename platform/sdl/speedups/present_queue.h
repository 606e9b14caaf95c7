// present_queue.h: frames handed to the X server ahead of their refresh, through its Present
// extension, so that the server shows each at its refresh while the game sleeps.
//
// The frames go to a child window of the game window that covers only the part of the screen that
// changes, so that one request can drop every frame not yet shown: destroying the child window
// drops whatever was queued for it, and the game window beneath still holds the pixels last shown.
// Each look of the changing part is kept in a pixmap of the server's, in parts stacked one above
// another, and a frame is one Present request per part, copying only the changing areas, or
// only the tiles in which the look differs from the frame queued before it.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/speedups/kept_parts.h"

// How the server counts refreshes: the count of the last one, and when it came.
struct DisplayRefreshCount {
  std::uint64_t count = 0;
  std::chrono::steady_clock::time_point time;
};

// Whether the game window's X server takes queued frames (Present and XFixes); asked once.
bool PresentQueueAvailable();
// Opens the child window over the layout's bounds and one pixmap of the layout's size per look;
// false (and nothing left open) when the server refuses any of it.
bool OpenPresentQueue(const KeptLayout& layout, const std::vector<KeptPart>& parts, int lookCount);
// The pixmap that keeps a look, for filling it.
unsigned long KeptLookPixmap(int look);
// Asks the server which refresh it is at; none when it does not answer within a tenth of a second.
std::optional<DisplayRefreshCount> AskRefreshCount();
// Keeps what a frame of one look copies over a frame of the other, either way round: for each part,
// the rectangles in the pixmap's coordinates (none where the part is the same in both looks).
bool KeepChangeBetween(int firstLook, int secondLook,
                       const std::vector<std::vector<SDL_Rect>>& changedOfPart);
// Queues the look to be shown at refresh `count`. Over the frame of `shownLook`, queued just
// before it, only the change kept between the two is copied (nothing when they are the same
// look); without one, every changing area.
void QueueLook(int look, std::optional<int> shownLook, std::uint64_t count);
// Sends what was queued.
void SendQueuedLooks();
// Drops every frame not yet shown and frees what the queue held on the server.
void ClosePresentQueue();
