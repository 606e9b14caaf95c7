"""long_run.py: the real game played with random clicks for a long time, reporting its resident memory
and open files as it goes. A measurement to run by hand, not a test.

Usage: long_run.py EXECUTABLE GAME_FOLDER [MINUTES [WIDTHxHEIGHT]]   (default 10 minutes, 1920x1080)
GAME_FOLDER is the built game folder; its pictures, sounds and levels are copied, progress removed.
Prints one line per sample: seconds, resident memory in KiB, open file descriptors, clicks so far.
"""

import os
import random
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import CONTINUE_TOP, Session, check, run_scenario  # noqa: E402

SAMPLE_SECONDS = 30


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def open_files(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def long_run(arguments):
    check(2 <= len(arguments) <= 4, __doc__)
    executable, built_game_folder = arguments[:2]
    minutes = float(arguments[2]) if len(arguments) > 2 else 10.0
    width, height = (int(part) for part in (arguments[3] if len(arguments) > 3
                                            else "1920x1080").split("x"))
    chooser = random.Random(2026)
    with Session(width, height) as session:
        folder = session.make_game_folder()
        for name in ("images", "sfx", "levels"):
            shutil.copytree(os.path.join(built_game_folder, name), os.path.join(folder, name),
                            dirs_exist_ok=True)
        if os.path.exists(os.path.join(folder, "levels", "level")):
            os.remove(os.path.join(folder, "levels", "level"))
        game = session.start_on_title(executable, folder)
        session.press_at(*session.entry_point(CONTINUE_TOP))
        pid = game.process.pid
        start = time.monotonic()
        next_sample = start
        clicks = 0
        print("seconds resident_kib open_files clicks", flush=True)
        while time.monotonic() - start < minutes * 60:
            check(game.process.poll() is None, f"the game ended: {game.error_output()}")
            if time.monotonic() >= next_sample:
                print(f"{time.monotonic() - start:7.0f} {resident_kib(pid):9d} "
                      f"{open_files(pid):4d} {clicks:6d}", flush=True)
                next_sample += SAMPLE_SECONDS
            session.move_pointer(chooser.randrange(width), chooser.randrange(height))
            session.run(["xdotool", "mousedown", "1"])
            # A random player's press lasts a random while; some end before a frame samples them.
            time.sleep(chooser.uniform(0.02, 0.15))
            session.run(["xdotool", "mouseup", "1"])
            clicks += 1
        print(f"{time.monotonic() - start:7.0f} {resident_kib(pid):9d} {open_files(pid):4d} "
              f"{clicks:6d}", flush=True)
        code = session.end_with_escape(game)
        print(f"exit code {code}")


if __name__ == "__main__":
    run_scenario(long_run)
