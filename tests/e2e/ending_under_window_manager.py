"""ending_under_window_manager.py: under a window manager, the screen after a formed level's pause
comes whether or not the pointer moves as it comes.

Usage: ending_under_window_manager.py GAME_EXECUTABLE GAME_FOLDER (the built game's folder: images
and sounds)

In a folder of one level, the level is formed with two presses and the ending follows the pause.
Once with the pointer still through the pause, then moved to its last place; once with the pointer
wandering over the screen from just before the pause ends until after it, ending on the same place.
Both must come to rest on the same single picture, and the formed level's piece must be gone.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from e2e_harness import check, run_scenario  # noqa: E402
from node_centres import node_centres  # noqa: E402
import frame_harness  # noqa: E402
import screen_compare  # noqa: E402

WIDTH, HEIGHT = 1280, 720
# The pointer's last place: beside the ending's one button, so that it is drawn over the ending.
LAST_PLACE = (WIDTH // 2 + 20, HEIGHT // 2 + 134)
# How long before the pause ends the pointer starts to wander, and how long it wanders.
WANDER_LEAD = 0.4
WANDER_SECONDS = 1.0
# The box around the middle node's centre, captured through the formed level's pulse (26 frames,
# 0.43 s) within its pause, and again once the next screen rests.
PIECE_BOX = 24
PULSE_SECONDS = 0.6


def wander_points():
    """Points across the screen, one per pointer move, for WANDER_SECONDS."""
    count = int(WANDER_SECONDS / screen_compare.MOVE_PAUSE)
    return [(40 + (index * 97) % (WIDTH - 80), 30 + (index * 61) % (HEIGHT - 60))
            for index in range(count)]


def form_and_rest(display, executable, folder, wandering):
    """Forms the level and lets the pause pass, the pointer wandering through its end or not.
    Returns what the box around the middle node showed in the pause, what it shows once the screen
    rests afterwards, and the pictures of the whole screen then."""
    grabber = screen_compare.ScreenGrabber(display.name, WIDTH, HEIGHT)
    frame_harness.write_progress(folder, 1)
    centres = node_centres(WIDTH, HEIGHT)
    _, middle, last = (centres[(column, frame_harness.ENDING_ROW)]
                       for column in frame_harness.ENDING_COLUMNS)
    display.move(WIDTH // 2, HEIGHT // 2)
    game = frame_harness.Traced([executable], folder, display.environment())
    try:
        game.event("frame-presented", 0)
        display.press(WIDTH // 2, HEIGHT // 2 + 65)  # "Continue"
        game.shown(1)
        piece = (middle[0] - PIECE_BOX // 2, middle[1] - PIECE_BOX // 2, PIECE_BOX, PIECE_BOX)
        empty = grabber.digest(piece)
        display.press(*last)
        display.press(*middle)
        formed_at = time.monotonic()
        time.sleep(screen_compare.REST)
        formed = set()
        while time.monotonic() < formed_at + screen_compare.REST + PULSE_SECONDS:
            formed.add(grabber.digest(piece))
            time.sleep(0.01)
        check(empty not in formed, "the two presses moved the piece onto the middle node")
        wander_from = formed_at + frame_harness.FORMED_PAUSE_SECONDS - WANDER_LEAD
        check(time.monotonic() < wander_from, "the formed level is captured within its pause")
        time.sleep(wander_from - time.monotonic())
        if wandering:
            screen_compare.wander(display, wander_points())
        else:
            time.sleep(WANDER_SECONDS)
        display.move(*LAST_PLACE)
        time.sleep(screen_compare.TESTED_REST)
        return formed, grabber.digest(piece), grabber.pictures(screen_compare.CAPTURES)
    finally:
        game.stop()
        grabber.close()


def scenario(arguments):
    executable = os.path.abspath(arguments[0])
    frame_harness.WIDTH, frame_harness.HEIGHT = WIDTH, HEIGHT
    with tempfile.TemporaryDirectory(prefix="quorvane-ending-wm-") as work:
        folder = frame_harness.make_ending_folder(work, arguments[1])
        with frame_harness.Display("openbox") as display:
            formed, after, still = form_and_rest(display, executable, folder, wandering=False)
            _, after_wander, wandered = form_and_rest(display, executable, folder, wandering=True)
    for pointer, box in (("still", after), ("wandering", after_wander)):
        check(box not in formed, f"with the pointer {pointer}, the formed level's piece is still "
              "shown after the pause")
    check(len(still) == 1, f"with the pointer still, the screen after the pause rests on "
          f"{len(still)} pictures, not one")
    check(set(wandered) == set(still), "with the pointer wandering as the pause ends, the screen "
          f"rests on {len(wandered)} pictures, not the one shown with the pointer still")


if __name__ == "__main__":
    run_scenario(scenario, extra_tools=("openbox", "xprop"))
