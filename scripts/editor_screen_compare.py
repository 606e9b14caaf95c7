#!/usr/bin/env python3
"""editor_screen_compare.py: checks that two builds of the level editor put the same pixels on the
screen.

Usage: python3 scripts/editor_screen_compare.py REFERENCE_EDITOR EDITOR [--build DIR]
                                                [--sizes 1920x1080,...]

For a change that should alter no pixel of the editor. On a display of each size, each editor in
turn opens level 1 of a copy of the built game folder and goes through screens that draw text: the
level with its lines, the typed prompt (Ctrl+O), the level with a node added, and the question
before leaving unsaved edits (Escape). Each resting screen is captured until it has stayed the same
for a while; every picture EDITOR shows must be the one REFERENCE_EDITOR shows. Exit code 1 on any
difference. Needs Xvfb, xdotool and ImageMagick, and a build for the game folder.
"""

import argparse
import hashlib
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e_harness import Session  # noqa: E402
from node_centres import node_centres  # noqa: E402

STABLE_CAPTURES = 4  # identical captures in a row that make a screen one at rest
DEADLINE = 30.0


def copy_game_folder(session, built):
    folder = session.make_game_folder()
    for part in ("images", "sfx", "levels"):
        for name in os.listdir(os.path.join(built, part)):
            if name != "level":  # the progress file a test run may have left
                shutil.copy(os.path.join(built, part, name), os.path.join(folder, part))
    return folder


def resting_screen(session):
    """The digest of the screen once it has stayed the same for STABLE_CAPTURES captures."""
    end = time.monotonic() + DEADLINE
    last, same = None, 0
    while time.monotonic() < end:
        digest = hashlib.sha256(session.screenshot().pixels).hexdigest()
        same = same + 1 if digest == last else 1
        last = digest
        if same >= STABLE_CAPTURES:
            return digest
        time.sleep(0.15)
    raise SystemExit("the editor's screen never came to rest")


def nearest_node(width, height, x, y):
    centres = node_centres(width, height).values()
    return min(centres, key=lambda centre: (centre[0] - x) ** 2 + (centre[1] - y) ** 2)


def screens_of(editor, built, width, height):
    """Digests of the editor's resting screens, by name, in the order the editor is driven."""
    screens = {}
    rest = (width - 150, height - 120)
    with Session(width, height) as session:
        folder = copy_game_folder(session, built)
        process = session.start_game(editor, folder, arguments=[folder, "1"])
        process.wait_for_window("Quorvane level editor")
        session.move_pointer(*rest)
        screens["level 1"] = resting_screen(session)
        session.press_key("ctrl+o")
        screens["prompt"] = resting_screen(session)
        session.press_key("Escape")
        screens["level 1 again"] = resting_screen(session)
        process.stop()
    with Session(width, height) as session:
        # A new level after the last: no pieces, so nothing pulses.
        folder = copy_game_folder(session, built)
        process = session.start_game(editor, folder, arguments=[folder])
        process.wait_for_window("Quorvane level editor")
        session.move_pointer(*rest)
        screens["new level"] = resting_screen(session)
        session.press_at(*nearest_node(width, height, width // 2, height // 2))
        session.move_pointer(*rest)
        screens["a node added"] = resting_screen(session)
        session.press_key("Escape")
        screens["leave question"] = resting_screen(session)
        process.stop()
    return screens


def parse_build_options(parser):
    """Adds the build folder and the display sizes to `parser` and parses the command line; returns
    the options and the built game folder, with the node-centre tool of that build in the
    environment."""
    parser.add_argument("--build", default="build")
    parser.add_argument("--sizes", default="1280x720,1366x768,1920x1080")
    options = parser.parse_args()
    os.environ.setdefault("QUORVANE_NODE_CENTRES",
                          os.path.join(options.build, "tools", "quorvane_node_centres"))
    return options, os.path.join(options.build, "game")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reference")
    parser.add_argument("editor")
    options, built = parse_build_options(parser)
    differences = 0
    for size in options.sizes.split(","):
        width, height = (int(part) for part in size.split("x"))
        reference = screens_of(options.reference, built, width, height)
        tested = screens_of(options.editor, built, width, height)
        for name, digest in reference.items():
            same = tested.get(name) == digest
            differences += 0 if same else 1
            print(f"{size} {name}: {'same' if same else 'DIFFERENT'}")
    print("no pixel differs" if differences == 0 else f"{differences} screens differ")
    return 0 if differences == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
