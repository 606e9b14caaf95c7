"""measure.py: whole-process figures of the game under Xvfb (not a test: timing stays out of tests).

Usage: measure.py EXECUTABLE [WIDTHxHEIGHT ...]
Prints, per display size, the time from process start to the first screenshot showing the start-up
picture (an upper bound on the first presented frame: it includes one screenshot's time) and the CPU
the idling title screen uses over ten seconds.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import Session  # noqa: E402
import foundation  # noqa: E402
import picture_fixture  # noqa: E402

IDLE_SECONDS = 10.0


def measure(executable, width, height):
    with Session(width, height) as session:
        folder = session.make_game_folder()
        picture_fixture.write_cell_picture(os.path.join(folder, "images", "1.jpg"))
        expected = foundation.expected_picture_pixels(width, height)
        game = session.start_game(executable, folder)
        session.wait_for_pixels(expected, picture_fixture.COLOUR_TOLERANCE)
        first_frame = time.monotonic() - game.started_at
        time.sleep(2.0)  # a measurement window, not a wait for a state: the title settles first
        cpu_before, wall_before = game.cpu_seconds(), time.monotonic()
        time.sleep(IDLE_SECONDS)
        cpu = (game.cpu_seconds() - cpu_before) / (time.monotonic() - wall_before)
        print(f"{width}x{height}: first frame within {first_frame * 1000:.0f} ms, "
              f"idle CPU {cpu * 100:.1f} % of one core "
              f"({cpu / 60 * 1000:.2f} ms per frame at 60 frames per second)")


def main(arguments):
    sizes = arguments[1:] or ["1920x1080", "2560x1440", "1366x768"]
    for size in sizes:
        width, height = (int(part) for part in size.split("x"))
        measure(arguments[0], width, height)


if __name__ == "__main__":
    main(sys.argv[1:])
