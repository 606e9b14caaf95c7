// present_queue.cpp: Present requests on SDL's own connection, through its XCB side.
#include "platform/sdl/speedups/present_queue.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <xcb/present.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/sdl_context.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration LongestRefreshWait = std::chrono::milliseconds(100);
constexpr int PollSliceMs = 5;

struct QueueOnServer {
  xcb_connection_t* connection = nullptr;
  xcb_window_t child = 0;
  std::vector<xcb_pixmap_t> looks;
  std::vector<xcb_xfixes_region_t> partRegions;
  // Where each part's pixmap rows land in the child window.
  std::vector<SDL_Point> partOffsets;
  // What one look copies over another, by the pair of looks (the smaller first): a region for
  // each part, none where the part does not change.
  std::map<std::pair<int, int>, std::vector<xcb_xfixes_region_t>> changes;
  std::uint32_t serial = 0;
  // The refresh count of the frame queued last.
  std::uint64_t lastCount = 0;
};

QueueOnServer Queue;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* ConnectionOfWindow() {
  ::Display* display = GameWindowConnection();
  return display ? XGetXCBConnection(display) : nullptr;
}

bool AskVersions(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, &xcb_present_id);
  const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
  if (!present || !present->present || !fixes || !fixes->present || !shape || !shape->present) {
    return false;
  }
  // XFixes takes no region request before its version is agreed. The server keeps the last
  // version a client asked for, and this is SDL's connection too: the newest one this library
  // knows is asked for, so that nothing SDL may use is taken away.
  std::unique_ptr<xcb_xfixes_query_version_reply_t, FreeReply> fixesVersion(
      xcb_xfixes_query_version_reply(
          connection,
          xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
          nullptr));
  std::unique_ptr<xcb_present_query_version_reply_t, FreeReply> presentVersion(
      xcb_present_query_version_reply(
          connection,
          xcb_present_query_version(connection, XCB_PRESENT_MAJOR_VERSION,
                                    XCB_PRESENT_MINOR_VERSION),
          nullptr));
  return fixesVersion && fixesVersion->major_version >= 2 && presentVersion;
}

xcb_rectangle_t AsXRectangle(const SDL_Rect& rect) {
  return {static_cast<int16_t>(rect.x), static_cast<int16_t>(rect.y), static_cast<uint16_t>(rect.w),
          static_cast<uint16_t>(rect.h)};
}

bool Refused(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
  std::unique_ptr<xcb_generic_error_t, FreeReply> error(xcb_request_check(connection, cookie));
  return error != nullptr;
}

// A region of the rectangles, or none when the server refuses it.
std::optional<xcb_xfixes_region_t> CreateRegion(xcb_connection_t* connection,
                                                const std::vector<xcb_rectangle_t>& rectangles) {
  const xcb_xfixes_region_t region = xcb_generate_id(connection);
  if (Refused(connection, xcb_xfixes_create_region_checked(connection, region,
                                                           static_cast<uint32_t>(rectangles.size()),
                                                           rectangles.data()))) {
    return std::nullopt;
  }
  return region;
}

std::pair<int, int> PairOf(int firstLook, int secondLook) {
  return {std::min(firstLook, secondLook), std::max(firstLook, secondLook)};
}

void PresentPart(std::size_t part, xcb_pixmap_t pixmap, xcb_xfixes_region_t update,
                 std::uint64_t count) {
  const SDL_Point offset = Queue.partOffsets[part];
  xcb_present_pixmap(Queue.connection, Queue.child, pixmap, ++Queue.serial, XCB_NONE, update,
                     static_cast<int16_t>(offset.x), static_cast<int16_t>(offset.y), XCB_NONE,
                     XCB_NONE, XCB_NONE, XCB_PRESENT_OPTION_NONE, count, 0, 0, 0, nullptr);
}

}  // namespace

bool PresentQueueAvailable() {
  static xcb_connection_t* asked = nullptr;
  static bool available = false;
  xcb_connection_t* connection = ConnectionOfWindow();
  if (connection != asked) {
    asked = connection;
    available = connection && AskVersions(connection);
  }
  return available;
}

bool OpenPresentQueue(const KeptLayout& layout, const std::vector<KeptPart>& parts, int lookCount) {
  const SDL_Rect& bounds = layout.bounds;
  ClosePresentQueue();
  xcb_connection_t* connection = ConnectionOfWindow();
  if (!connection || !PresentQueueAvailable()) {
    return false;
  }
  const auto parent = static_cast<xcb_window_t>(GameXWindow());
  std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, parent), nullptr));
  if (!geometry) {
    return false;
  }
  // No background: mapping it leaves the game's pixels beneath in place until the first frame, and
  // destroying it leaves the last frame shown until the game draws again. No events are selected,
  // and the cursor is the game window's.
  const xcb_window_t child = xcb_generate_id(connection);
  const uint32_t background = XCB_BACK_PIXMAP_NONE;
  if (Refused(connection,
              xcb_create_window_checked(
                  connection, XCB_COPY_FROM_PARENT, child, parent, static_cast<int16_t>(bounds.x),
                  static_cast<int16_t>(bounds.y), static_cast<uint16_t>(bounds.w),
                  static_cast<uint16_t>(bounds.h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                  XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP, &background))) {
    return false;
  }
  // From here on whatever the server made is the queue's, so that closing frees exactly that.
  Queue.connection = connection;
  Queue.child = child;
  bool refused = false;
  for (int look = 0; look < lookCount && !refused; ++look) {
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    refused =
        Refused(connection, xcb_create_pixmap_checked(connection, geometry->depth, pixmap, parent,
                                                      static_cast<uint16_t>(layout.width),
                                                      static_cast<uint16_t>(layout.height)));
    if (!refused) {
      Queue.looks.push_back(pixmap);
    }
  }
  for (std::size_t index = 0; index < parts.size() && !refused; ++index) {
    const KeptPart& part = parts[index];
    std::vector<xcb_rectangle_t> rectangles;
    for (const SDL_Rect& area : part.areas) {
      rectangles.push_back(AsXRectangle(AreaInPixmap(part, area)));
    }
    const std::optional<xcb_xfixes_region_t> region = CreateRegion(connection, rectangles);
    refused = !region;
    if (region) {
      Queue.partRegions.push_back(*region);
      Queue.partOffsets.push_back(
          {part.bounds.x - bounds.x, part.bounds.y - bounds.y - part.keptY});
    }
  }
  if (refused) {
    ClosePresentQueue();
    return false;
  }
  // An empty input shape: the pointer never enters the child, so that mapping it, or the pointer
  // resting over it, makes no crossing event for the game window, and input stays the game
  // window's alone.
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                       Queue.child, 0, 0, 0, nullptr);
  xcb_map_window(connection, Queue.child);
  // Tiles that never change are copied only with the first frame: should anything cover the child
  // and leave it, its Expose (the map's own went to no one) ends the rest, and the game draws
  // again whole.
  const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
  xcb_change_window_attributes(connection, Queue.child, XCB_CW_EVENT_MASK, &exposure);
  return true;
}

unsigned long KeptLookPixmap(int look) {
  return Queue.looks.at(static_cast<std::size_t>(look));
}

std::optional<DisplayRefreshCount> AskRefreshCount() {
  xcb_connection_t* connection = Queue.connection;
  if (!connection) {
    return std::nullopt;
  }
  const xcb_present_event_t eventId = xcb_generate_id(connection);
  xcb_special_event_t* events =
      xcb_register_for_special_xge(connection, &xcb_present_id, eventId, nullptr);
  xcb_present_select_input(connection, eventId, Queue.child,
                           XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
  xcb_present_notify_msc(connection, Queue.child, 0, 0, 0, 0);
  xcb_flush(connection);
  std::optional<DisplayRefreshCount> answer;
  const Clock::time_point giveUp = Clock::now() + LongestRefreshWait;
  while (!answer && Clock::now() < giveUp) {
    std::unique_ptr<xcb_generic_event_t, FreeReply> event(
        xcb_poll_for_special_event(connection, events));
    if (!event) {
      pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
      poll(&readable, 1, PollSliceMs);
      continue;
    }
    const auto* complete =
        reinterpret_cast<const xcb_present_complete_notify_event_t*>(event.get());
    if (complete->event_type != XCB_PRESENT_EVENT_COMPLETE_NOTIFY) {
      continue;
    }
    // The server's time is the monotonic clock's, in microseconds; a server on another clock is
    // taken to answer now.
    const Clock::time_point now = Clock::now();
    const Clock::time_point stated{std::chrono::microseconds(complete->ust)};
    const bool sameClock = stated <= now && now - stated < std::chrono::seconds(1);
    answer = DisplayRefreshCount{complete->msc, sameClock ? stated : now};
  }
  // Nothing more is asked: the queued frames are shown without a word back.
  xcb_present_select_input(connection, eventId, Queue.child, 0);
  xcb_unregister_for_special_event(connection, events);
  return answer;
}

bool KeepChangeBetween(int firstLook, int secondLook,
                       const std::vector<std::vector<SDL_Rect>>& changedOfPart) {
  std::vector<xcb_xfixes_region_t>& regions = Queue.changes[PairOf(firstLook, secondLook)];
  for (const std::vector<SDL_Rect>& changed : changedOfPart) {
    if (changed.empty()) {
      regions.push_back(XCB_NONE);
      continue;
    }
    std::vector<xcb_rectangle_t> rectangles;
    for (const SDL_Rect& rect : changed) {
      rectangles.push_back(AsXRectangle(rect));
    }
    const std::optional<xcb_xfixes_region_t> region = CreateRegion(Queue.connection, rectangles);
    if (!region) {
      return false;
    }
    regions.push_back(*region);
  }
  return true;
}

void QueueLook(int look, std::optional<int> shownLook, std::uint64_t count) {
  if (shownLook == look) {
    return;
  }
  // The server shows queued frames in the order of their refresh counts, and a change only holds
  // over the frame before it: a count below the last one queued (the display's refreshes and the
  // game's ticks drifting apart) is raised to it, and frames at one count are shown in turn.
  count = std::max(count, Queue.lastCount);
  Queue.lastCount = count;
  const xcb_pixmap_t pixmap = Queue.looks.at(static_cast<std::size_t>(look));
  const auto change =
      shownLook ? Queue.changes.find(PairOf(look, *shownLook)) : Queue.changes.end();
  for (std::size_t part = 0; part < Queue.partRegions.size(); ++part) {
    if (change == Queue.changes.end()) {
      PresentPart(part, pixmap, Queue.partRegions[part], count);
    } else if (change->second.at(part) != XCB_NONE) {
      PresentPart(part, pixmap, change->second.at(part), count);
    }
  }
}

void SendQueuedLooks() {
  if (Queue.connection) {
    xcb_flush(Queue.connection);
  }
}

void ClosePresentQueue() {
  xcb_connection_t* connection = Queue.connection;
  if (!connection) {
    Queue = QueueOnServer{};
    return;
  }
  if (Queue.child) {
    xcb_destroy_window(connection, Queue.child);
  }
  for (const xcb_pixmap_t pixmap : Queue.looks) {
    xcb_free_pixmap(connection, pixmap);
  }
  for (const xcb_xfixes_region_t region : Queue.partRegions) {
    xcb_xfixes_destroy_region(connection, region);
  }
  for (const auto& [looks, regions] : Queue.changes) {
    for (const xcb_xfixes_region_t region : regions) {
      if (region != XCB_NONE) {
        xcb_xfixes_destroy_region(connection, region);
      }
    }
  }
  xcb_flush(connection);
  Queue = QueueOnServer{};
}
