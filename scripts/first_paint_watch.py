"""first_paint_watch.py: when the X server first shows something new in a patch of the screen.

A program's own trace says when it asked for its first frame; what a player sees is when the X server
has it on the screen. The watch reads a small patch of the root window (what the server shows there,
whichever window covers it) over a connection of its own, every couple of milliseconds, and notes the
first moment the patch differs from what it held when the watch began.
"""

import ctypes
import threading
import time

ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
Z_PIXMAP = 2
POLL_SECONDS = 0.002
SETTLE_SECONDS = 0.2


class _XImageHead(ctypes.Structure):
    # The first fields of Xlib's XImage: enough to reach the pixels.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(_XImageHead)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetSubImage.restype = ctypes.POINTER(_XImageHead)
    xlib.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.POINTER(_XImageHead), ctypes.c_int, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


class FirstPaintWatch:
    """Started just before the program; `shown_at` is the monotonic time in ms of the first change
    of the patch (x, y, size x size), or None while there was none."""

    def __init__(self, display_name, x, y, size=16):
        self.xlib = _xlib()
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the display {display_name}")
        self.root = self.xlib.XDefaultRootWindow(self.display)
        self.patch = (x, y, size, size)
        self.image = self.xlib.XGetImage(self.display, self.root, *self.patch, ALL_PLANES, Z_PIXMAP)
        self.before = self._settled_pixels()
        self.shown_at = None
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _read(self):
        self.xlib.XGetSubImage(self.display, self.root, *self.patch, ALL_PLANES, Z_PIXMAP,
                               self.image, 0, 0)
        return self._pixels()

    def _settled_pixels(self):
        """The patch once it has held still for SETTLE_SECONDS: a program ended just before may
        still be leaving the screen."""
        pixels, still_since = self._read(), time.monotonic()
        while time.monotonic() - still_since < SETTLE_SECONDS:
            time.sleep(0.02)
            now = self._read()
            if now != pixels:
                pixels, still_since = now, time.monotonic()
        return pixels

    def _pixels(self):
        head = self.image.contents
        return ctypes.string_at(head.data, head.bytes_per_line * head.height)

    def _watch(self):
        while not self.stopping.is_set():
            if self._read() != self.before:
                self.shown_at = time.monotonic() * 1000.0
                return
            time.sleep(POLL_SECONDS)

    def wait(self, deadline_seconds):
        """The time of the first change, waited for up to the deadline (None without one)."""
        self.thread.join(deadline_seconds)
        self.stop()
        return self.shown_at

    def stop(self):
        self.stopping.set()
        self.thread.join()
        if self.display:
            self.xlib.XCloseDisplay(self.display)
            self.display = None
