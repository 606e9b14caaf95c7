"""big_picture_start.py: what the largest title pictures the game accepts cost it at start-up, for
two builds of the game in the same loop: peak resident memory and the time from the start to the
title's first frame.

Usage: python3 bench/big_picture_start.py OLD_GAME NEW_GAME [--rounds N]
(for example /work/ref-game/quorvane build/game/quorvane). Each program runs in a copy of its own
game folder whose title picture (images/1.jpg) is replaced by each case in turn:
  padded   a 250 MiB JPEG: the shipped title picture with APP1 segments inserted after its start
  8192     an 8192 x 8192 baseline JPEG (ImageMagick's convert makes it)
The programs run in turns on one Xvfb, each round in both orders' alternation, with QUORVANE_TRACE=1:
the time and the peak resident memory so far (VmHWM) are taken at the first "frame" trace line,
then the game is ended with SIGTERM. Prints, per case, the median and the spread (least, greatest)
of each program and the median of the ratios new / old.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MiB = 1 << 20


def write_padded_jpeg(source, size, path):
    """The JPEG at source with APP1 segments of the largest size inserted after its start, until
    the file is about `size` bytes; written a segment at a time."""
    with open(source, "rb") as file:
        picture = file.read()
    segment = b"\xff\xe1\xff\xff" + b"\0" * (0xFFFF - 2)
    with open(path, "wb") as file:
        file.write(picture[:2])
        for _ in range(max(0, (size - len(picture)) // len(segment))):
            file.write(segment)
        file.write(picture[2:])


def make_cases(work, game_folder):
    title = os.path.join(game_folder, "images", "1.jpg")
    padded = os.path.join(work, "padded.jpg")
    write_padded_jpeg(title, 250 * MiB, padded)
    large = os.path.join(work, "8192.jpg")
    subprocess.run(["convert", "-size", "8192x8192", "gradient:#3060a0-#a06030",
                    "-interlace", "none", "-quality", "90", large], check=True, timeout=600)
    return {"padded 250 MiB": padded, "8192 x 8192 baseline": large}


def game_copy(work, name, game):
    """A copy of the game folder of `game` (links to its pictures and sounds, copies of its levels)
    with the program itself run from where it lies."""
    source = os.path.dirname(os.path.abspath(game))
    folder = os.path.join(work, name)
    os.makedirs(os.path.join(folder, "images"))
    for entry in os.listdir(os.path.join(source, "images")):
        os.symlink(os.path.join(source, "images", entry), os.path.join(folder, "images", entry))
    os.symlink(os.path.join(source, "sfx"), os.path.join(folder, "sfx"))
    shutil.copytree(os.path.join(source, "levels"), os.path.join(folder, "levels"))
    return folder


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1920x1080x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    return server, display


def peak_resident_mib(pid):
    """The process's peak resident memory so far (VmHWM). Read here rather than from wait4, whose
    figure for a child starts from the resident memory of this script at the fork."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def run_once(game, folder, picture, display):
    """Seconds to the first frame and peak resident MiB of one start of `game` in `folder` with
    `picture` as its title picture."""
    title = os.path.join(folder, "images", "1.jpg")
    if os.path.lexists(title):
        os.remove(title)
    os.symlink(picture, title)
    environment = dict(os.environ, DISPLAY=display, QUORVANE_TRACE="1", QUORVANE_AUDIO="null")
    started = time.monotonic()
    process = subprocess.Popen([game], cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    first_frame = None
    peak = None
    for line in process.stderr:
        if line.startswith(b"quorvane-trace frame"):
            first_frame = time.monotonic() - started
            peak = peak_resident_mib(process.pid)
            break
    process.send_signal(signal.SIGTERM)
    process.stderr.read()
    code = process.wait()
    if first_frame is None:
        sys.exit(f"{game} showed no frame (exit {code})")
    return first_frame, peak


def spread(values):
    return f"{statistics.median(values):8.1f} ({min(values):.1f} .. {max(values):.1f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    games = {"old": os.path.abspath(options.old), "new": os.path.abspath(options.new)}
    with tempfile.TemporaryDirectory() as work:
        cases = make_cases(work, os.path.dirname(games["new"]))
        folders = {name: game_copy(work, name, game) for name, game in games.items()}
        server, display = start_xvfb()
        try:
            for case, picture in cases.items():
                results = {name: [] for name in games}
                for round_number in range(options.rounds):
                    order = list(games) if round_number % 2 == 0 else list(reversed(games))
                    for name in order:
                        results[name].append(run_once(games[name], folders[name], picture,
                                                      display))
                print(f"{case} ({os.path.getsize(picture) / MiB:.0f} MiB file), "
                      f"{options.rounds} rounds: median (least .. greatest)")
                for what, index, unit in (("peak memory", 1, "MiB"), ("time to title", 0, "s")):
                    for name in games:
                        print(f"  {what:14} {name}: {spread([r[index] for r in results[name]])} "
                              f"{unit}")
                    ratios = [new[index] / old[index]
                              for old, new in zip(results["old"], results["new"])]
                    print(f"  {what:14} new / old: median {statistics.median(ratios):.2f} "
                          f"({min(ratios):.2f} .. {max(ratios):.2f})")
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
