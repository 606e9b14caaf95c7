"""shipped_level.py: a shipped level formed with the mouse on a display smaller than the layout's own.

Usage: shipped_level.py EXECUTABLE GAME_FOLDER LEVEL_TOOL LEVEL_SOURCES LEVEL_NAME WIDTHxHEIGHT
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
The game starts on the level named LEVEL_NAME among the sources in LEVEL_SOURCES (level_NNN.txt),
played from the built game folder; the level tool's replay moves for that source are clicked on the
nodes where this display shows them, every one of them on the screen. Forming the level must step the progress file on to the next
level; Escape then ends the game with exit code 0.
"""

import os
import re
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, check, read_progress, run_scenario,  # noqa: E402
                         Session, wait_until)
from node_centres import node_centres  # noqa: E402

NODE = re.compile(r"\((\d+),(\d+)\)")


def start_grid(source):
    """{(column, row): holds a piece} for every node of the source's start grid."""
    with open(source) as file:
        lines = file.read().splitlines()
    grid = lines[lines.index("start:") + 1:][:10]
    nodes = {}
    for row, line in enumerate(grid):
        for column, token in enumerate(line.split()):
            if token != ".":
                nodes[(column, row)] = token != "o"
    return nodes


def find_level(sources, name):
    """(level number, source path) of the shipped level with this name."""
    for entry in sorted(os.listdir(sources)):
        match = re.fullmatch(r"level_(\d+)\.txt", entry)
        path = os.path.join(sources, entry)
        if match:
            with open(path) as file:
                if f"name: {name}" in file.read().splitlines():
                    return int(match.group(1)), path
    check(False, f"no level named {name} in {sources}")


def clicks(level_tool, source):
    """The nodes to press, in order: each move lifts a piece and puts it down; when the target held
    a piece, that one (now carried) goes down where the first one came from."""
    output = subprocess.run([level_tool, "moves", source], check=True, capture_output=True,
                            text=True).stdout
    occupied = start_grid(source)
    presses = []
    for line in output.splitlines():
        start, target = ((int(column), int(row)) for column, row in NODE.findall(line))
        presses += [start, target]
        if occupied[target]:
            presses.append(start)
        occupied[start], occupied[target] = occupied[target], occupied[start]
    return presses


def form_shipped_level(session, executable, built_game_folder, level_tool, source, level):
    folder = session.make_game_folder()
    for part in ("images", "sfx", "levels"):
        shutil.rmtree(os.path.join(folder, part))
        shutil.copytree(os.path.join(built_game_folder, part), os.path.join(folder, part))
    with open(os.path.join(folder, "levels", "level"), "wb") as file:
        file.write(struct.pack("<i", level))
    centres = node_centres(session.width, session.height)
    presses = clicks(level_tool, source)
    check(len(presses) >= 2, f"no moves for {source}")
    for node in presses:
        x, y = centres[node]
        check(0 <= x < session.width and 0 <= y < session.height,
              f"node {node} lies at ({x}, {y}), off a {session.width} x {session.height} screen")

    game = session.start_on_title(executable, folder)
    session.press_at(*session.entry_point(CONTINUE_TOP))
    for node in presses:
        session.press_at(*centres[node])
    wait_until(lambda: read_progress(folder) == level + 1,
               f"the progress file to name level {level + 1} after level {level} was formed")
    code = session.end_with_escape(game)
    check(code == 0, f"exit code {code} after Escape, expected 0")


def main(arguments):
    check(len(arguments) == 6, __doc__)
    executable, built_game_folder, level_tool, sources, name, size = arguments
    level, source = find_level(sources, name)
    width, height = (int(part) for part in size.split("x"))
    with Session(width, height) as session:
        form_shipped_level(session, executable, built_game_folder, level_tool, source, level)


if __name__ == "__main__":
    run_scenario(main)
