"""editor_round_trip.py: a level made with the mouse in the real editor, then played in the real game.

Usage: editor_round_trip.py EDITOR GAME BUILT_GAME_FOLDER
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
The editor starts on a copy of the built game folder and makes the next level by clicks: three nodes
in a row and three pieces that link into a line. It shuffles (S), saves (Ctrl+S) and leaves (Escape)
with exit code 0. The game then continues at that level, which is formed by moving its pieces with
the pointer, and the ending screen follows it, as after any last level.
"""

import math
import os
import shutil
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, LOWER_TOP, RED, Session, bmp_pixel, check,  # noqa: E402
                         colours_match, read_progress, run_scenario, wait_until)
from node_centres import node_centres  # noqa: E402

ROW = 4
# The picture: a right arm, both arms, a left arm, in this order along row 4.
PICTURE = {(6, ROW): (2,), (7, ROW): (2, 16), (8, ROW): (16,)}
# Pixel steps toward each arm's neighbour (the lattice's directions).
ARM_STEPS = {1: (75, -150), 2: (150, 0), 4: (75, 150), 8: (-75, 150), 16: (-150, 0), 32: (-75, -150)}


def node(column, row):
    """Node centre on a 1920 x 1080 display."""
    return node_centres(1920, 1080)[(column, row)]


def body_pixels(folder, cells, sprite):
    """A pixel of the body sprite on each cell's node, as the screen shows it."""
    colour = bmp_pixel(os.path.join(folder, "images", sprite), 44, 44 + 26)
    return {(node(*cell)[0], node(*cell)[1] + 26): colour for cell in cells}


def copy_game_folder(session, built):
    folder = session.make_game_folder()
    for part in ("images", "sfx", "levels"):
        for name in os.listdir(os.path.join(built, part)):
            shutil.copy(os.path.join(built, part, name), os.path.join(folder, part))
    progress = os.path.join(folder, "levels", "level")
    if os.path.exists(progress):
        os.remove(progress)
    return folder


def level_count(folder):
    count = 0
    while os.path.exists(os.path.join(folder, "levels", f"puzzle_{count + 1}")):
        count += 1
    return count


def read_grids(path):
    """The solved and start grids of a level source: {(column, row): value}, value 0 for a free node."""
    grids = {}
    current = None
    with open(path) as file:
        for line in file:
            if line.startswith("#"):
                continue
            if line.strip() in ("solved:", "start:"):
                current = grids.setdefault(line.strip()[:-1], {})
                row = 0
                continue
            if current is not None and len(line.split()) == 15:
                for column, token in enumerate(line.split()):
                    if token != ".":
                        current[(column, row)] = 0 if token == "o" else int(token)
                row += 1
    return grids["solved"], grids["start"]


def make_level(session, editor, folder, number, arguments=None, environment=None):
    """Makes the level by clicks in the editor started with `arguments` (the folder by default),
    saves it as level `number` of `folder` and leaves."""
    process = session.start_game(editor, folder, environment,
                                 [folder] if arguments is None else arguments)
    process.wait_for_window("Quorvane level editor")
    rest = (1700, 900)
    session.move_pointer(*rest)
    # The editor's frames have begun once its pointer is drawn where the pointer is.
    pointer = bmp_pixel(os.path.join(folder, "images", "souris.bmp"), 1, 10)
    session.wait_for_pixels({(rest[0] + 1, rest[1] + 10): pointer}, 6)
    for cell in PICTURE:
        session.press_at(*node(*cell))
        session.move_pointer(*rest)
        session.wait_for_pixels({node(*cell): (255, 255, 255)}, 6)
    for cell, arms in PICTURE.items():
        x, y = node(*cell)
        for bit in arms:
            step_x, step_y = ARM_STEPS[bit]
            length = math.hypot(step_x, step_y)
            session.press_at(x + round(40 * step_x / length), y + round(40 * step_y / length))
    session.move_pointer(*rest)
    session.wait_for_pixels(body_pixels(folder, PICTURE, "pieceB.bmp"), 6)  # all complete
    session.press_key("s")
    session.press_key("ctrl+s")
    level_file = os.path.join(folder, "levels", f"puzzle_{number}")
    wait_until(lambda: os.path.exists(level_file), f"the editor to save {level_file}")
    session.press_key("Escape")
    code = process.wait_for_exit()
    check(code == 0, f"editor exit code {code}, expected 0; stderr: {process.error_output()}")


def play_level(session, game, folder, number):
    solved, start = read_grids(os.path.join(folder, "levels", f"puzzle_{number}.txt"))
    check(solved != start, "the saved start is shuffled")
    with open(os.path.join(folder, "levels", "level"), "wb") as file:
        file.write(struct.pack("<i", number))
    process = session.start_on_title(game, folder)
    session.press_at(*session.entry_point(CONTINUE_TOP))
    session.move_pointer(960, 1040)
    pieces = [cell for cell, value in start.items() if value]
    dark = body_pixels(folder, pieces, "pieceN.bmp")
    light = body_pixels(folder, pieces, "pieceB.bmp")

    def level_shown():
        shot = session.screenshot()
        return all(colours_match(shot.pixel(x, y), dark[(x, y)], 6) or
                   colours_match(shot.pixel(x, y), light[(x, y)], 6) for (x, y) in dark)
    wait_until(level_shown, f"level {number} on the play screen")
    board = dict(start)
    for cell, wanted in solved.items():
        if wanted == 0 or board[cell] == wanted:
            continue
        source = next(c for c in board if c != cell and board[c] == wanted and board[c] != solved[c])
        clicks = [source, cell] + ([source] if board[cell] else [])
        for click in clicks:
            session.press_at(*node(*click))
        board[source], board[cell] = board[cell], board[source]
    session.move_pointer(1700, 900)
    # Every piece complete, for the two seconds before the level gives way.
    formed = body_pixels(folder, [cell for cell, value in solved.items() if value], "pieceB.bmp")
    session.wait_for_pixels(formed, 6)
    # It was the last level: after the pause the ending offers "= EXIT =".
    session.hover_entry(LOWER_TOP, RED)
    session.press_at(*session.entry_point(LOWER_TOP))
    code = process.wait_for_exit()
    check(code == 0, f"game exit code {code}, expected 0")
    check(read_progress(folder) == number, "the progress file keeps the level")


def main(arguments):
    check(len(arguments) == 3, __doc__)
    editor, game, built = arguments
    with Session(1920, 1080) as session:
        folder = copy_game_folder(session, built)
        number = level_count(folder) + 1
        make_level(session, editor, folder, number)
        play_level(session, game, folder, number)


if __name__ == "__main__":
    run_scenario(main)
