"""play_through.py: the real game played with the mouse, from the title through two levels to the end.

Usage: play_through.py EXECUTABLE GAME_FOLDER SCENARIO WIDTHxHEIGHT
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
GAME_FOLDER is the built game folder, whose sprites the scenarios use; the levels are fixtures.
Scenarios:
  play-through       hover colours of the menu, Continue, two levels formed by moving pieces, the
                     progress file after each, the ending's "= EXIT =" and exit code 0
  reset-then-escape  Reset starts level 1; Escape before forming it leaves the progress file alone
  rest-on-title      the still title sleeps instead of waking at every refresh, and still answers a
                     press on Continue and then Escape
  end-at-rest        SIGTERM while the still title sleeps ends the game with exit code 0
  rest-on-level      a still level sleeps too, before and while a piece is carried, and the ending
                     after it; a press while asleep lifts the piece, and SIGTERM while the ending
                     sleeps ends the game with exit code 0
  end-at-rest-on-level
                     SIGTERM while a still level sleeps ends the game with exit code 0 and leaves
                     the progress file as it was
"""

import os
import shutil
import signal
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, GREEN, LOWER_TOP, RED, bmp_pixel,  # noqa: E402
                         check, read_progress, run_scenario_table, wait_until)
from node_centres import node_centres  # noqa: E402

# Two levels of three nodes in a row; the right-hand piece moves next to the left-hand one.
LEVELS = {1: (4, (6, 7, 8)), 2: (3, (5, 6, 7))}  # level: (row, node columns)


def level_file(row, columns):
    cells = bytearray(150)
    for column in columns:
        cells[column * 10 + row] = 1
    first, _, last = columns
    return bytes(cells) + bytes([2, first, row, 2, last, row, 16])


class Board:
    """Screen positions of the nodes on this display, as the game places them."""

    def __init__(self, width, height):
        self.centres = node_centres(width, height)

    def node(self, column, row):
        return self.centres[(column, row)]


def make_folder(session, built_game_folder, progress=None):
    folder = session.make_game_folder()
    for name in os.listdir(os.path.join(built_game_folder, "images")):
        shutil.copy(os.path.join(built_game_folder, "images", name), os.path.join(folder, "images"))
    for level, (row, columns) in LEVELS.items():
        with open(os.path.join(folder, "levels", f"puzzle_{level}"), "wb") as file:
            file.write(level_file(row, columns))
    if progress is not None:
        with open(os.path.join(folder, "levels", "level"), "wb") as file:
            file.write(struct.pack("<i", progress))
    return folder


def body_probe(folder, board, column, row, sprite):
    """The screen pixel and colour of an opaque part of a piece body standing on (column, row)."""
    x, y = board.node(column, row)
    return (x, y + 26), bmp_pixel(os.path.join(folder, "images", sprite), 44, 44 + 26)


def form_level(session, folder, board, level):
    row, (first, middle, last) = LEVELS[level]
    dark = dict([body_probe(folder, board, first, row, "pieceN.bmp")])
    session.wait_for_pixels(dark, 6)
    session.press_at(*board.node(last, row))   # lift the right-hand piece
    session.press_at(*board.node(middle, row))  # and put it down next to the other one
    light = dict([body_probe(folder, board, first, row, "pieceB.bmp"),
                  body_probe(folder, board, middle, row, "pieceB.bmp")])
    session.wait_for_pixels(light, 6)


def play_through(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    board = Board(session.width, session.height)
    game = session.start_on_title(executable, folder)  # "Reset" has turned red
    session.hover_entry(CONTINUE_TOP, GREEN)
    session.press_at(*session.entry_point(CONTINUE_TOP))

    form_level(session, folder, board, 1)
    wait_until(lambda: read_progress(folder) == 2, "the progress file to name level 2")
    form_level(session, folder, board, 2)

    session.hover_entry(LOWER_TOP, RED)  # "= EXIT =" on the ending screen
    check(read_progress(folder) == 2, "forming the last level must not write the progress file")
    session.press_at(*session.entry_point(LOWER_TOP))
    code = game.wait_for_exit()
    check(code == 0, f"exit code {code} after = EXIT =, expected 0; stderr: {game.error_output()}")


def reset_then_escape(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder, progress=2)
    board = Board(session.width, session.height)
    game = session.start_on_title(executable, folder)
    session.press_at(*session.entry_point(LOWER_TOP))  # Reset
    row, (first, _, _) = LEVELS[1]
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceN.bmp")]), 6)
    code = session.end_with_escape(game)
    check(code == 0, f"exit code {code} after Escape, expected 0")
    check(read_progress(folder) == 2, f"progress file {read_progress(folder)}, expected 2 kept")


# The title goes on at every refresh for a moment after input and while a sound's output winds
# down (a second); after this long with nothing happening it only sleeps.
SETTLE_SECONDS = 2.0
WATCH_SECONDS = 2.0
# A frame loop awake at every refresh switches out well over 100 times in the watch; a resting one
# a few times (a housekeeping frame each second).
MOST_WAKES_AT_REST = 25


def main_thread_wakes(game):
    """How often the game's main thread has gone to sleep of its own accord so far."""
    pid = game.process.pid
    with open(f"/proc/{pid}/task/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    raise AssertionError("no voluntary_ctxt_switches line")


def settle_and_count_wakes(game):
    time.sleep(SETTLE_SECONDS)
    before = main_thread_wakes(game)
    time.sleep(WATCH_SECONDS)
    return main_thread_wakes(game) - before


def rest_on_title(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    board = Board(session.width, session.height)
    game = session.start_on_title(executable, folder)
    session.hover_entry(CONTINUE_TOP, GREEN)
    wakes = settle_and_count_wakes(game)
    check(wakes <= MOST_WAKES_AT_REST,
          f"the still title woke {wakes} times in {WATCH_SECONDS:.0f} s, expected it to sleep")
    check(session.label_shows(CONTINUE_TOP, GREEN), "Continue lost its hover colour at rest")
    session.press_at(*session.entry_point(CONTINUE_TOP))
    row, (first, _, _) = LEVELS[1]
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceN.bmp")]), 6)
    code = session.end_with_escape(game)
    check(code == 0, f"exit code {code} after Escape, expected 0")


def end_at_rest(session, executable, built_game_folder):
    game = session.start_on_title(executable, make_folder(session, built_game_folder))
    settle_and_count_wakes(game)
    game.send_signal(signal.SIGTERM)
    code = game.wait_for_exit()
    check(code == 0, f"exit code {code} after SIGTERM at rest, expected 0")


def check_sleeps(game, screen):
    wakes = settle_and_count_wakes(game)
    check(wakes <= MOST_WAKES_AT_REST,
          f"{screen} woke {wakes} times in {WATCH_SECONDS:.0f} s, expected it to sleep")


def carried_probe(folder, x, y):
    """The screen pixel and colour of an opaque part of a carried piece's body, left of the pointer
    (which is drawn on top, from the pointer's position down and right)."""
    return (x - 26, y), bmp_pixel(os.path.join(folder, "images", "pieceN.bmp"), 44 - 26, 44)


def rest_on_level(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    board = Board(session.width, session.height)
    game = session.start_on_title(executable, folder)
    session.press_at(*session.entry_point(CONTINUE_TOP))
    row, (first, middle, last) = LEVELS[1]
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceN.bmp")]), 6)
    check_sleeps(game, "level 1 with nothing linked")

    # A press while the level sleeps is taken as at any frame: it lifts the piece.
    session.press_at(*board.node(last, row))
    x, y = board.node(middle, row)
    carried_at = (x, y - 150)
    session.move_pointer(*carried_at)
    session.wait_for_pixels(dict([carried_probe(folder, *carried_at)]), 6)
    check_sleeps(game, "level 1 with a piece carried")
    session.press_at(x, y)
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceB.bmp")]), 6)
    wait_until(lambda: read_progress(folder) == 2, "the progress file to name level 2")
    form_level(session, folder, board, 2)

    session.hover_entry(LOWER_TOP, RED)  # "= EXIT =" on the ending screen
    check_sleeps(game, "the ending")
    check(session.label_shows(LOWER_TOP, RED), "= EXIT = lost its hover colour at rest")
    game.send_signal(signal.SIGTERM)
    code = game.wait_for_exit()
    check(code == 0, f"exit code {code} after SIGTERM on the resting ending, expected 0")


def end_at_rest_on_level(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder, progress=1)
    board = Board(session.width, session.height)
    game = session.start_on_title(executable, folder)
    session.press_at(*session.entry_point(CONTINUE_TOP))
    row, (first, _, _) = LEVELS[1]
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceN.bmp")]), 6)
    check_sleeps(game, "level 1 with nothing linked")
    game.send_signal(signal.SIGTERM)
    code = game.wait_for_exit()
    check(code == 0, f"exit code {code} after SIGTERM on a resting level, expected 0")
    check(read_progress(folder) == 1, f"progress file {read_progress(folder)}, expected 1 kept")


SCENARIOS = {"play-through": play_through, "reset-then-escape": reset_then_escape,
             "rest-on-title": rest_on_title, "end-at-rest": end_at_rest,
             "rest-on-level": rest_on_level, "end-at-rest-on-level": end_at_rest_on_level}


if __name__ == "__main__":
    run_scenario_table(SCENARIOS, __doc__, leading=2)
