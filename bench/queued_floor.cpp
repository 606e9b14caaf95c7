// queued_floor.cpp: the floor of a 60 Hz animation whose frames are queued ahead on the X server: a
// bare XCB program that keeps a full-screen window and shows one small patch in a new look at every
// refresh, from looks kept in the server's pixmaps and queued through the Present extension.
//
// Usage: quorvane_queued_floor [SIZE]
// Thirteen SIZE x SIZE looks (64 by default) are kept in pixmaps. The frames of the next second and
// a half are queued for their refreshes, each a copy of the next look's patch, and the program
// sleeps a second between top-ups: the X server wakes at every refresh, the program about once a
// second. What the server spends is what showing queued frames costs at all, however cheap the
// client. With QUORVANE_TRACE=1 it prints the time of its first queue in the game's own trace
// format. It runs until killed.
#include <xcb/present.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/first_frame_trace.h"

namespace {

constexpr int Looks = 13;
constexpr int CycleFrames = 26;
constexpr std::uint64_t QueuedAhead = 90;  // frames: a second and a half
constexpr long TopUpEveryNs = 1'000'000'000L;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "quorvane_queued_floor: %s\n", what);
  std::exit(1);
}

// The pulse's look at a frame: up through the looks and back down, as the game's glow does.
int LookOfFrame(std::uint64_t frame) {
  const auto phase = static_cast<int>(frame % CycleFrames);
  return phase < Looks ? phase : CycleFrames - 1 - phase;
}

// The server's refresh count now, through one PresentNotifyMSC and its CompleteNotify.
std::uint64_t RefreshCountNow(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_present_event_t eventId = xcb_generate_id(connection);
  xcb_special_event_t* events =
      xcb_register_for_special_xge(connection, &xcb_present_id, eventId, nullptr);
  xcb_present_select_input(connection, eventId, window, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
  xcb_present_notify_msc(connection, window, 0, 0, 0, 0);
  xcb_flush(connection);
  std::uint64_t count = 0;
  for (;;) {
    xcb_generic_event_t* event = xcb_wait_for_special_event(connection, events);
    if (!event) {
      Fail("the X server gave no refresh count");
    }
    const auto* complete = reinterpret_cast<const xcb_present_complete_notify_event_t*>(event);
    const bool found = complete->event_type == XCB_PRESENT_EVENT_COMPLETE_NOTIFY;
    if (found) {
      count = complete->msc;
    }
    std::free(event);
    if (found) {
      break;
    }
  }
  xcb_present_select_input(connection, eventId, window, 0);
  xcb_unregister_for_special_event(connection, events);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc > 1 ? std::atoi(argv[1]) : 64;
  if (size < 1 || size > 1024) {
    Fail("SIZE must be 1 to 1024");
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    Fail("cannot open the display");
  }
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection, &xcb_present_id);
  const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (!present || !present->present || !fixes || !fixes->present) {
    Fail("the X server has no Present or XFixes");
  }
  std::free(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
  std::free(xcb_present_query_version_reply(
      connection,
      xcb_present_query_version(connection, XCB_PRESENT_MAJOR_VERSION, XCB_PRESENT_MINOR_VERSION),
      nullptr));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t attributes[] = {screen->black_pixel, 1};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                    screen->width_in_pixels, screen->height_in_pixels, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, attributes);
  xcb_map_window(connection, window);

  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_gc(connection, gc, window, 0, nullptr);
  const xcb_rectangle_t patch{0, 0, static_cast<std::uint16_t>(size),
                              static_cast<std::uint16_t>(size)};
  std::vector<xcb_pixmap_t> looks;
  for (int look = 0; look < Looks; ++look) {
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, pixmap, window, patch.width, patch.height);
    const std::uint32_t shade = static_cast<std::uint32_t>(look * 16) & 0xFF;
    const std::uint32_t colour = (shade << 16) | (shade << 8) | 0x40;
    xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &colour);
    xcb_poly_fill_rectangle(connection, pixmap, gc, 1, &patch);
    looks.push_back(pixmap);
  }
  const xcb_xfixes_region_t region = xcb_generate_id(connection);
  xcb_xfixes_create_region(connection, region, 1, &patch);
  const auto x = static_cast<std::int16_t>(screen->width_in_pixels / 2 - size / 2);
  const auto y = static_cast<std::int16_t>(screen->height_in_pixels / 2 - size / 2);

  // Frames are queued by the server's own count, asked again at every top-up so that they follow
  // its refreshes however long the program runs.
  std::uint64_t queuedThrough = RefreshCountNow(connection, window);
  std::uint32_t serial = 0;
  for (;;) {
    const std::uint64_t now = RefreshCountNow(connection, window);
    if (queuedThrough < now) {
      queuedThrough = now;
    }
    for (; queuedThrough < now + QueuedAhead; ++queuedThrough) {
      const std::uint64_t frame = queuedThrough + 1;
      xcb_present_pixmap(connection, window, looks[static_cast<std::size_t>(LookOfFrame(frame))],
                         ++serial, XCB_NONE, region, x, y, XCB_NONE, XCB_NONE, XCB_NONE,
                         XCB_PRESENT_OPTION_NONE, frame, 0, 0, 0, nullptr);
    }
    xcb_flush(connection);
    TraceFirstFrame();
    const timespec pause{0, TopUpEveryNs - 1};
    nanosleep(&pause, nullptr);
  }
}
