"""faults.py: the real game under what a desktop does to it: signals, focus changes, close requests and
a hard kill while it saves.

Usage: faults.py EXECUTABLE GAME_FOLDER SCENARIO WIDTHxHEIGHT
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
GAME_FOLDER is the built game folder, whose sprites the scenarios use; the levels are fixtures.
Scenarios:
  signals        SIGTERM, SIGINT and SIGHUP, each sent during the pause after a formed level: the game
                 ends with exit code 0 and the progress file already names the next level
  focus-and-close  with the keyboard focus on another window the game goes on drawing and Escape
                 does not reach it; with the focus back, requests to close the window (as a window
                 manager sends them) are ignored, and Escape ends it with exit code 0
  kill-loop      the game killed with SIGKILL again and again while levels are formed and progress
                 is saved: the progress file always holds four bytes, the old value or the new one
  fifo-progress  the progress file is a FIFO: the game starts (it reads as no file), says so, and
                 the formed level's progress takes the FIFO's place
  fifo-level     a level file is a FIFO: the game starts, says so, and counts the levels before it
  closed-stderr  started with standard error closed (2>&-) and with messages to give: the game runs
                 and ends with Escape as usual
  stopped-server the X server is stopped (SIGSTOP) before the game starts: the game gives up within
                 a few seconds of its 10 s deadline, with exit code 1 and a message
  display-lost   the X server ends in the pause after a formed level: the progress is saved, and
                 the game exits with 1 and a message of its own
"""

import ctypes
import os
import random
import signal
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, GREEN, LOWER_TOP, RED, check,  # noqa: E402
                         read_progress, run_scenario_table, wait_until)
from play_through import Board, form_level, make_folder  # noqa: E402

KILL_ROUNDS = 3


def press_continue(session):
    session.press_at(*session.entry_point(CONTINUE_TOP))


def end_with_escape(session, game):
    code = session.end_with_escape(game)
    check(code == 0, f"exit code {code} after Escape, expected 0; stderr: {game.error_output()}")


def frames_go_on(session, game, what):
    """Waits for two menu frames drawn after this moment, each answering a pointer move, so the
    frame between them has drained its window events and sampled the keyboard; the game must still
    run."""
    for top, colour in ((CONTINUE_TOP, GREEN), (LOWER_TOP, RED)):
        session.move_pointer(*session.entry_point(top))

        def answered():
            check(game.process.poll() is None, f"{what} ended the game: {game.error_output()}")
            return session.label_shows(top, colour)
        wait_until(answered, f"the title to answer the pointer after {what}")


def signals(session, executable, built_game_folder):
    board = Board(session.width, session.height)
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        folder = make_folder(session, built_game_folder)
        if read_progress(folder) is not None:
            os.remove(os.path.join(folder, "levels", "level"))  # left by the previous signal
        game = session.start_on_title(executable, folder)
        press_continue(session)
        form_level(session, folder, board, 1)
        game.send_signal(number)  # within the two seconds the formed board stays up
        code = game.wait_for_exit()
        name = signal.Signals(number).name
        check(code == 0, f"exit code {code} after {name}, expected 0; stderr: {game.error_output()}")
        check(read_progress(folder) == 2,
              f"progress {read_progress(folder)!r} after {name}, expected level 2 saved")
        game.stop()


def focus_and_close(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    game = session.start_on_title(executable, folder)
    other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "another window"],
                             env=session.environment(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        found = wait_until(lambda: session.run(["xdotool", "search", "--onlyvisible", "--class",
                                                "Xmessage"], allow_failure=True).split(),
                           "the other window")
        session.run(["xdotool", "windowfocus", "--sync", found[0]])
        # Frames go on while Escape is held: without the focus, the keyboard sample sees it up.
        session.hold_key("Escape")
        try:
            frames_go_on(session, game, "Escape without the focus")
        finally:
            session.release_key("Escape")
        session.run(["xdotool", "windowfocus", "--sync", game.window])
    finally:
        other.kill()
        other.wait()
    ignores_close_requests(session, game)
    end_with_escape(session, game)


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def send_close_request(display_name, window):
    """Sends WM_DELETE_WINDOW to the window, as a window manager does when its close button is hit."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    check(display, f"cannot open display {display_name}")
    event = XEvent()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    check(xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)) != 0, "XSendEvent failed")
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def ignores_close_requests(session, game):
    for _ in range(3):
        send_close_request(session.display, int(game.window))
    frames_go_on(session, game, "a close request")


def progress_bytes(folder):
    with open(os.path.join(folder, "levels", "level"), "rb") as file:
        return file.read()


def kill_loop(session, executable, built_game_folder):
    """Empty levels are formed in their first frame, so from a negative level the game saves the next
    number every two seconds. Each round kills it near the moment of the second save."""
    shuffle = random.Random(11)
    folder = session.make_game_folder()
    path = os.path.join(folder, "levels", "level")
    with open(path, "wb") as file:
        file.write(struct.pack("<i", -1000))
    for round_number in range(KILL_ROUNDS):
        before = read_progress(folder)
        game = session.start_on_title(executable, folder)
        press_continue(session)
        first = wait_until(lambda: read_progress(folder) != before and read_progress(folder),
                           "the first save", interval=0.005)
        check(first == before + 1, f"round {round_number}: saved {first}, expected {before + 1}")
        # The kill's moment is the point of the round: near the second save, two seconds on.
        time.sleep(shuffle.uniform(1.9, 2.2))
        game.process.send_signal(signal.SIGKILL)
        game.wait_for_exit()
        game.stop()
        data = progress_bytes(folder)
        check(len(data) == 4, f"round {round_number}: the progress file holds {len(data)} bytes")
        value = struct.unpack("<i", data)[0]
        check(value in (first, first + 1),
              f"round {round_number}: progress {value}, expected {first} or {first + 1}")
    leftovers = [name for name in os.listdir(os.path.join(folder, "levels")) if name != "level"]
    print(f"temporary files left by the kills: {leftovers}")


def fifo_progress(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    os.mkfifo(os.path.join(folder, "levels", "level"))
    game = session.start_on_title(executable, folder)
    press_continue(session)
    form_level(session, folder, Board(session.width, session.height), 1)
    path = os.path.join(folder, "levels", "level")
    # Opening the FIFO itself would wait for a writer: only a regular file is read.
    wait_until(lambda: os.path.isfile(path) and read_progress(folder) == 2,
               "level 2 saved in place of the FIFO")
    end_with_escape(session, game)
    check("levels/level: not a regular file" in game.error_output(),
          f"no word of the FIFO: {game.error_output()}")


def fifo_level(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    os.remove(os.path.join(folder, "levels", "puzzle_2"))
    os.mkfifo(os.path.join(folder, "levels", "puzzle_2"))
    game = session.start_on_title(executable, folder)
    end_with_escape(session, game)
    check("levels/puzzle_2: not a regular file" in game.error_output(),
          f"no word of the FIFO: {game.error_output()}")


def closed_stderr(session, executable, built_game_folder):
    """The folder has no sounds, so the game has lines to say at start-up; with descriptor 2 closed
    they must not reach the display connection."""
    folder = make_folder(session, built_game_folder)
    game = session.start_game("/bin/sh", folder,
                              arguments=("-c", 'exec "$0" 2>&-', os.path.abspath(executable)))
    game.wait_for_window()
    session.hover_entry(LOWER_TOP, RED)
    end_with_escape(session, game)


def stopped_server(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    session.server.send_signal(signal.SIGSTOP)
    try:
        game = session.start_game(executable, folder)
        code = game.wait_for_exit(deadline=30)
        seconds = time.monotonic() - game.started_at
    finally:
        session.server.send_signal(signal.SIGCONT)
    print(f"the game gave up on the stopped display after {seconds:.1f} s")
    check(code == 1, f"exit code {code}, expected 1; stderr: {game.error_output()}")
    check("does not answer" in game.error_output(), f"no message: {game.error_output()}")
    check(seconds < 15, f"the game gave up only after {seconds:.1f} s")


def display_lost(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    game = session.start_on_title(executable, folder)
    press_continue(session)
    form_level(session, folder, Board(session.width, session.height), 1)
    session.server.kill()  # within the two seconds the formed board stays up
    session.server.wait()
    lost_at = time.monotonic()
    code = game.wait_for_exit()
    print(f"the game ended {time.monotonic() - lost_at:.2f} s after the display was lost")
    output = game.error_output()
    check(code == 1, f"exit code {code} after the display was lost, expected 1; stderr: {output}")
    check("the connection to the display" in output, f"no message of our own: {output}")
    check("XIO" not in output, f"Xlib's own message: {output}")
    check(read_progress(folder) == 2, f"progress {read_progress(folder)!r}, expected level 2 saved")


SCENARIOS = {"signals": signals, "focus-and-close": focus_and_close, "kill-loop": kill_loop,
             "fifo-progress": fifo_progress, "fifo-level": fifo_level,
             "closed-stderr": closed_stderr, "stopped-server": stopped_server,
             "display-lost": display_lost}


if __name__ == "__main__":
    run_scenario_table(SCENARIOS, __doc__, leading=2)
