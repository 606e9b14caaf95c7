"""queued_looks.py: a glowing level at rest is shown from frames queued ahead on the X server, and
they are exactly the pictures the game draws frame by frame.

Usage: queued_looks.py GAME_EXECUTABLE GAME_FOLDER (the built game's folder: levels, images, sounds)

On level 101, whose start glows, the game drawn frame by frame (QUORVANE_SDL_PLAIN=queue) is
captured until its pictures settle, on the title, on the level with the pointer resting on the first
piece and with that piece carried. The game as shipped then goes through the same scenes: while the
pointer rests it queues the pulse's frames (its trace says so), every picture it shows must be one
of the frame-by-frame game's, the pulse must keep moving, and the press that lifts the piece, made
while frames are queued, must be taken. A frame copies only the tiles in which its look differs from
the one before, so on the level a small window is shown over the queued frames and taken away
again: the game must draw again, and what it shows after must still be among those pictures.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from e2e_harness import check, run_scenario  # noqa: E402
import frame_harness  # noqa: E402
import screen_compare  # noqa: E402

LEVEL = 101
WIDTH, HEIGHT = 1280, 720


def queue_window(display):
    """(x, y, width, height) of the window the queued frames are shown in: the game window's
    one child."""
    tree = display.run(["xwininfo", "-root", "-tree"])
    game = re.search(r"(0x[0-9a-f]+) \"Quorvane\"", tree)
    check(game is not None, "the game window is on the display")
    children = display.run(["xwininfo", "-children", "-id", game.group(1)])
    found = re.findall(r"0x[0-9a-f]+ \(has no name\): \(\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)",
                       children)
    check(len(found) == 1, f"the game window has one child while frames are queued ({children!r})")
    width, height, x, y = (int(value) for value in found[0])
    return x, y, width, height


def cover_and_uncover(display):
    """Shows a small window inside the queue's window for a moment, then takes it away."""
    x, y, width, height = queue_window(display)
    check(width >= 60 and height >= 40, f"the queue's window is {width}x{height}")
    cover = subprocess.Popen(
        ["xmessage", "-geometry", f"{width // 2}x{height // 2}+{x + width // 4}+{y + height // 4}",
         "-bg", "magenta", "-fg", "magenta", "-buttons", "", "cover"],
        env=display.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
    finally:
        cover.terminate()
        cover.wait(timeout=10)


def queued_so_far(game):
    with game.lock:
        return sum(1 for event in game.events if event[0] == "looks-queued")


class CapturedOnceQueued:
    """Holds each pulsing scene's capture until the game has queued its frames since the scene
    before (a new "looks-queued" in its trace); the title has no pulse. On the level, a window
    covers part of the queued frames for a moment first, and the game must queue them again."""

    def __init__(self, display):
        self.seen = 0
        self.display = display

    def __call__(self, game, scene):
        if scene in ("level", "carried"):
            game.event("looks-queued", self.seen)
        if scene == "level":
            cover_and_uncover(self.display)
            game.event("looks-queued", queued_so_far(game))
        self.seen = queued_so_far(game)


def scenario(arguments):
    executable = os.path.abspath(arguments[0])
    frame_harness.WIDTH, frame_harness.HEIGHT = WIDTH, HEIGHT
    work = tempfile.mkdtemp(prefix="quorvane-queued-looks-")
    try:
        folder = frame_harness.make_game_folder(work, arguments[1])
        with frame_harness.Display("none") as display:
            drawn = screen_compare.scenes(display, executable, folder, LEVEL, WIDTH, HEIGHT, True,
                                          {"QUORVANE_SDL_PLAIN": "queue"})
            queued = screen_compare.scenes(display, executable, folder, LEVEL, WIDTH, HEIGHT,
                                           False, None, CapturedOnceQueued(display))
        for scene in ("title", "level", "carried"):
            unknown = [digest for digest in queued[scene] if digest not in drawn[scene]]
            check(not unknown, f"{scene}: {len(unknown)} of {len(queued[scene])} pictures shown "
                  f"from the queue are not among the {len(drawn[scene])} drawn frame by frame")
        for scene in ("level", "carried"):
            check(len(queued[scene]) >= 8, f"{scene}: the pulse keeps moving while queued "
                  f"({len(queued[scene])} different pictures)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_scenario(scenario)
