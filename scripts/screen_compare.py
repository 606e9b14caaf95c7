#!/usr/bin/env python3
"""screen_compare.py: checks that two builds of the game put the same pixels on the screen.

Usage: python3 scripts/screen_compare.py REFERENCE_GAME GAME [--build DIR] [--sizes 1920x1080,...]
                                         [--levels 1,2,...] [--wm none|openbox]

For a change that should alter no pixel (a faster way to draw the same frames). On a display of each
size, each game in turn starts with the level's progress, shows the title (the pointer wandering over
the menu, then resting on an entry), goes on to the level, lets the pointer wander and rest on the
first piece's node, and again with that piece carried; then, in a folder of one level, forms it and
shows the ending, the pointer wandering and resting there too. The screen is captured many times
while the pointer rests. The pieces' glows pulse, so a resting screen is not one picture but a set of them, one
per phase of the pulse: every picture GAME shows must be one that REFERENCE_GAME shows. The wandering
first means that pixels left behind by a wrong partial redraw would show on the resting screen. The
game under test is captured once it has been still for a second, long enough to rest.
The reference is captured until 120 captures in a row bring nothing new. Exit code 1 on any
difference. --wm openbox runs both games under openbox, which makes their windows full-screen, for a
change to how the window is opened (plain Xvfb, without a window manager, unless given). Needs Xvfb
and xdotool (and openbox for --wm openbox), and a build for the game folder and the node centres
tool.
"""

import argparse
import ctypes
import hashlib
import os
import shutil
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frame_harness  # noqa: E402
from frame_harness import Display, Traced, make_game_folder, write_progress  # noqa: E402
from node_centres import node_centres  # noqa: E402

REFERENCE_SETTLE = 120  # captures in a row that bring nothing new before the reference is complete
# (40 once let a pulse look that shows for two frames at a time slip through on level 101)
CAPTURES = 40          # captures of the game under test
# Fixed waits here let the pointer's moves be drawn; the states themselves are waited for.
MOVE_PAUSE = 0.05
REST = 0.3
# The game under test is captured once it has been still for longer than its speed-ups wait before
# resting (half a second), so that a resting screen's pictures are the ones captured.
TESTED_REST = 1.0


class ScreenGrabber:
    """Whole-screen captures straight from the X server, as digests of their pixels."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                    ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                    ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    ALL_PLANES = 0xFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display_name, width, height):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.libc = ctypes.CDLL("libc.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.width, self.height = width, height
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def digest(self, box=None):
        """The digest of the whole screen, or of the (x, y, width, height) box."""
        x, y, width, height = box or (0, 0, self.width, self.height)
        image_pointer = self.x11.XGetImage(self.display, self.root, x, y, width, height,
                                           self.ALL_PLANES, self.Z_PIXMAP)
        if not image_pointer:
            raise RuntimeError("XGetImage failed")
        image = self.XImage.from_address(image_pointer)
        data = ctypes.string_at(image.data, image.bytes_per_line * height)
        # What XDestroyImage does for an image XGetImage made: its pixels, then itself.
        self.libc.free(ctypes.c_void_p(image.data))
        self.libc.free(ctypes.c_void_p(image_pointer))
        return hashlib.md5(data).hexdigest()

    def pictures(self, least, settle=0):
        """{digest: how often seen} over at least `least` captures; with `settle`, until that many
        in a row brought nothing new."""
        seen, taken, since_new = {}, 0, 0
        while taken < least or (settle and since_new < settle):
            digest = self.digest()
            since_new = since_new + 1 if digest in seen else 0
            seen[digest] = seen.get(digest, 0) + 1
            taken += 1
        return seen

    def close(self):
        self.x11.XCloseDisplay(self.display)


def first_piece_node(folder, level, width, height):
    with open(os.path.join(folder, "levels", f"puzzle_{level}"), "rb") as file:
        data = file.read()
    column, row = struct.unpack_from("<bb", data, 151)
    return node_centres(width, height)[(column, row)]


def wander(display, points):
    for x, y in points:
        display.move(x, y)
        time.sleep(MOVE_PAUSE)


def scenes(display, executable, folder, level, width, height, reference, environment=None,
           before_capture=None):
    """The pictures of each resting scene: the title, the level, the level with a piece carried.
    `environment` is added to the game's; before_capture(game, scene), when given, is called once
    the pointer has come to rest, before the scene is captured."""
    grabber = ScreenGrabber(display.name, width, height)

    def capture(scene):
        if before_capture:
            before_capture(game, scene)
        if reference:
            return grabber.pictures(20, REFERENCE_SETTLE)
        time.sleep(TESTED_REST - REST)
        return grabber.pictures(CAPTURES)

    write_progress(folder, level)
    display.move(width // 2, height // 2)
    game = Traced([executable], folder, display.environment(environment))
    found = {}
    try:
        game.event("frame-presented", 0)
        continue_entry = (width // 2, height // 2 + 65)
        wander(display, [(3, 3), continue_entry, (width // 2 + 20, height // 2 + 130),
                         (width // 3, height // 4), (continue_entry[0] - 30, continue_entry[1] - 5)])
        time.sleep(REST)
        found["title"] = capture("title")
        display.press(*continue_entry)
        game.event("frame-presented", 1)
        node = first_piece_node(folder, level, width, height)
        wander(display, [(3, 3), (width // 3, height // 3), node, (node[0] + 5, node[1] - 7),
                         (width - 10, height - 10), node])
        time.sleep(REST)
        found["level"] = capture("level")
        display.press(*node)
        wander(display, [(width // 2, height // 2), (40, 40), (width // 2 + 37, height // 2 + 11)])
        time.sleep(REST)
        found["carried"] = capture("carried")
    finally:
        game.stop()
        grabber.close()
    return found


def ending_scene(display, executable, folder, width, height, reference):
    """The pictures of the ending at rest, reached by forming the one level of `folder` (made by
    frame_harness.make_ending_folder), after the pointer wandered over it."""
    grabber = ScreenGrabber(display.name, width, height)
    write_progress(folder, 1)
    centres = node_centres(width, height)
    _, middle, last = (centres[(column, frame_harness.ENDING_ROW)]
                       for column in frame_harness.ENDING_COLUMNS)
    display.move(width // 2, height // 2)
    game = Traced([executable], folder, display.environment())
    try:
        game.event("frame-presented", 0)
        display.press(width // 2, height // 2 + 65)  # "Continue"
        game.shown(1)
        display.press(*last)
        display.press(*middle)  # formed: the ending follows the pause
        time.sleep(frame_harness.FORMED_PAUSE_SECONDS)
        exit_entry = (width // 2, height // 2 + 130)
        wander(display, [(3, 3), exit_entry, (width // 3, height // 4), (width // 2, height // 2),
                         (exit_entry[0] + 20, exit_entry[1] + 4)])
        time.sleep(REST)
        if reference:
            return {"ending": grabber.pictures(20, REFERENCE_SETTLE)}
        time.sleep(TESTED_REST - REST)
        return {"ending": grabber.pictures(CAPTURES)}
    finally:
        game.stop()
        grabber.close()


def compare(size, name, reference, tested):
    """Prints each scene's verdict; returns how many scenes differ."""
    differences = 0
    for scene, pictures in tested.items():
        unknown = [digest for digest in pictures if digest not in reference[scene]]
        differences += bool(unknown)
        print(f"{size} {name} {scene}: reference shows {len(reference[scene])} pictures, the game "
              f"{len(pictures)}, {len(unknown)} of them not the reference's "
              f"{'DIFFERENT' if unknown else 'same'}", flush=True)
    return differences


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reference")
    parser.add_argument("game")
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--sizes", default="1280x720,1366x768,1920x1080,2560x1440")
    parser.add_argument("--levels", default="1,2,3,4,5,6,7,8,30")
    parser.add_argument("--wm", choices=("none", "openbox"), default="none",
                        help="the window manager both games run under (default: none)")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "xdotool") + (("openbox",) if arguments.wm == "openbox" else ()):
        if not shutil.which(tool):
            sys.exit(f"screen_compare: {tool} is missing")
    os.environ.setdefault("QUORVANE_NODE_CENTRES",
                          os.path.join(arguments.build, "tools", "quorvane_node_centres"))
    games = [os.path.abspath(arguments.reference), os.path.abspath(arguments.game)]
    work = tempfile.mkdtemp(prefix="quorvane-compare-")
    differences = 0
    try:
        folder = make_game_folder(work, os.path.join(arguments.build, "game"))
        ending_folder = frame_harness.make_ending_folder(work, os.path.join(arguments.build, "game"))
        for size in arguments.sizes.split(","):
            width, height = (int(part) for part in size.split("x"))
            frame_harness.WIDTH, frame_harness.HEIGHT = width, height
            with Display(arguments.wm) as display:
                for level in (int(level) for level in arguments.levels.split(",")):
                    reference = scenes(display, games[0], folder, level, width, height, True)
                    tested = scenes(display, games[1], folder, level, width, height, False)
                    differences += compare(size, f"level {level}", reference, tested)
                reference = ending_scene(display, games[0], ending_folder, width, height, True)
                tested = ending_scene(display, games[1], ending_folder, width, height, False)
                differences += compare(size, "one-level folder", reference, tested)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{differences} scenes differ")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
