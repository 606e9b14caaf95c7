#!/usr/bin/env python3
"""editor_screenshots.py: pictures of the level editor on displays of several sizes, for looking at
where its lines stand beside the board.

Usage: python3 scripts/editor_screenshots.py EDITOR OUTPUT_FOLDER [--build DIR]
                                             [--sizes 1280x720,1366x768,1920x1080]

On a display of each size the editor opens level 1 of a copy of the built game folder; a picture is
taken with the pointer at rest in a corner, then over a position of the safe area's top row and of
its bottom row, where the lines nearest the pointer move away. The pictures are written as PNG
files named SIZE-WHERE.png. Needs Xvfb, xdotool and ImageMagick, and a build for the game folder.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_harness import Session  # noqa: E402
from node_centres import node_centres  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editor_screen_compare import (copy_game_folder, parse_build_options,  # noqa: E402
                                   resting_screen)

# The safe area's rows, top and bottom, and a column inside both (quorvane_level_tool safe-area).
TOP_ROW, BOTTOM_ROW, COLUMN = 2, 6, 7


def take(session, output, name):
    resting_screen(session)
    ppm = os.path.join(output, name + ".ppm")
    session.screenshot().save(ppm)
    subprocess.run(["convert", ppm, os.path.join(output, name + ".png")], check=True)
    os.remove(ppm)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("editor")
    parser.add_argument("output")
    options, built = parse_build_options(parser)
    os.makedirs(options.output, exist_ok=True)
    for size in options.sizes.split(","):
        width, height = (int(part) for part in size.split("x"))
        centres = node_centres(width, height)
        with Session(width, height) as session:
            folder = copy_game_folder(session, built)
            process = session.start_game(options.editor, folder, arguments=[folder, "1"])
            process.wait_for_window("Quorvane level editor")
            session.move_pointer(width - 150, height // 2)
            take(session, options.output, f"{size}-rest")
            for name, row in (("top-row", TOP_ROW), ("bottom-row", BOTTOM_ROW)):
                session.move_pointer(*centres[(COLUMN, row)])
                time.sleep(0.3)
                take(session, options.output, f"{size}-{name}")
            process.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
