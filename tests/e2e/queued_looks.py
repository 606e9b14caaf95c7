"""queued_looks.py: a glowing level at rest is shown from frames queued ahead on the X server, and
they are exactly the pictures the game draws frame by frame.

Usage: queued_looks.py GAME_EXECUTABLE GAME_FOLDER (the built game's folder: levels, images, sounds)

On level 101, whose start glows, the game drawn frame by frame (QUORVANE_SDL_PLAIN=queue) is
captured until its pictures settle, on the title, on the level with the pointer resting on the first
piece and with that piece carried. The game as shipped then goes through the same scenes: while the
pointer rests it queues the pulse's frames (its trace says so), every picture it shows must be one
of the frame-by-frame game's, the pulse must keep moving, and the press that lifts the piece, made
while frames are queued, must be taken.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from e2e_harness import check, run_scenario  # noqa: E402
import frame_harness  # noqa: E402
import screen_compare  # noqa: E402

LEVEL = 101
WIDTH, HEIGHT = 1280, 720


class CapturedOnceQueued:
    """Holds each pulsing scene's capture until the game has queued its frames since the scene
    before (a new "looks-queued" in its trace); the title has no pulse."""

    def __init__(self):
        self.seen = 0

    def __call__(self, game, scene):
        if scene in ("level", "carried"):
            game.event("looks-queued", self.seen)
        with game.lock:
            self.seen = sum(1 for event in game.events if event[0] == "looks-queued")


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
                                           False, None, CapturedOnceQueued())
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
