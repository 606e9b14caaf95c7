"""foundation.py: whole-game checks of the window, the start-up picture and the ways the game ends.

Usage: foundation.py EXECUTABLE SCENARIO WIDTHxHEIGHT
Scenarios:
  window-and-picture  the window covers the display and shows images/1.jpg centred (cropped on
                      displays smaller than 1920 x 1080)
  escape              Escape ends the game with exit code 0
  sigterm             SIGTERM ends the game through its shutdown, with exit code 0
  no-display          without any display the game says so in one line and exits with code 1
  unreachable-display with DISPLAY naming a display that never answers, the game says so in one line
                      with SDL's own error and exits with code 1
"""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import ScenarioFailure, check, run_scenario_table  # noqa: E402
import picture_fixture  # noqa: E402

ENDING_DEADLINE = 10.0


def picture_offsets(width, height):
    """Where a centred 1920 x 1080 picture lies: half the difference, truncated toward zero."""
    return (int((width - 1920) / 2), int((height - 1080) / 2))


def expected_picture_pixels(width, height):
    offset_x, offset_y = picture_offsets(width, height)
    expected = {}
    for picture_x, picture_y in picture_fixture.border_probes():
        x, y = picture_x + offset_x, picture_y + offset_y
        if 0 <= x < width and 0 <= y < height:
            expected[(x, y)] = picture_fixture.cell_colour(picture_x, picture_y)
    return expected


def start_on_cell_picture(session, executable):
    folder = session.make_game_folder()
    picture_fixture.write_cell_picture(os.path.join(folder, "images", "1.jpg"))
    game = session.start_game(executable, folder)
    geometry = game.wait_for_window()
    return game, geometry


def window_and_picture(session, executable):
    game, geometry = start_on_cell_picture(session, executable)
    check(geometry == (0, 0, session.width, session.height, "IsViewable"),
          f"window geometry {geometry}, expected the whole {session.width}x{session.height} display")
    session.wait_for_pixels(expected_picture_pixels(session.width, session.height),
                            picture_fixture.COLOUR_TOLERANCE)
    check(game.process.poll() is None, "the game ended on its own")


def escape(session, executable):
    game, _ = start_on_cell_picture(session, executable)
    # The first frame is up once the picture shows; Escape is sampled from then on.
    session.wait_for_pixels(expected_picture_pixels(session.width, session.height),
                            picture_fixture.COLOUR_TOLERANCE)
    session.hold_key("Escape")
    code = game.wait_for_exit(ENDING_DEADLINE)
    session.release_key("Escape")
    check(code == 0, f"exit code {code} after Escape, expected 0; stderr: {game.error_output()}")


def sigterm(session, executable):
    game, _ = start_on_cell_picture(session, executable)
    game.send_signal(signal.SIGTERM)
    code = game.wait_for_exit(ENDING_DEADLINE)
    check(code == 0, f"exit code {code} after SIGTERM, expected 0; stderr: {game.error_output()}")


def no_display(session, executable):
    environment = dict(os.environ)
    # Without XDG_RUNTIME_DIR too, as on a console or over a plain ssh session: the game's own line
    # must be the only one, with nothing from the libraries it tried.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
        environment.pop(name, None)
    environment["QUORVANE_AUDIO"] = "null"
    try:
        result = subprocess.run([os.path.abspath(executable)], cwd=session.make_game_folder(),
                                env=environment, capture_output=True, timeout=ENDING_DEADLINE)
    except subprocess.TimeoutExpired:
        raise ScenarioFailure("the game kept running without a display")
    said = result.stderr.decode().splitlines()
    check(result.returncode == 1, f"exit code {result.returncode} without a display, expected 1")
    check(len(said) == 1 and "Quorvane" in said[0],
          f"expected one line saying there is no display, got {said}")


def unused_display_name():
    """A display number no X server on this machine uses: no socket and no lock file."""
    for number in range(990, 1000):
        if not (os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise ScenarioFailure("no free display number between 990 and 999")


def unreachable_display(session, executable):
    environment = dict(os.environ)
    environment.pop("WAYLAND_DISPLAY", None)
    environment["DISPLAY"] = unused_display_name()
    environment["QUORVANE_AUDIO"] = "null"
    try:
        result = subprocess.run([os.path.abspath(executable)], cwd=session.make_game_folder(),
                                env=environment, capture_output=True, timeout=ENDING_DEADLINE)
    except subprocess.TimeoutExpired:
        raise ScenarioFailure("the game kept running on a display that does not answer")
    said = [line for line in result.stderr.decode().splitlines() if "Quorvane" in line]
    expected = f"Quorvane cannot open a window on the display {environment['DISPLAY']} ("
    check(result.returncode == 1, f"exit code {result.returncode}, expected 1")
    check(len(said) == 1 and said[0].startswith(expected) and said[0].endswith(").")
          and len(said[0]) > len(expected) + 2,
          f"expected one line starting {expected!r} with SDL's error, got {said}")


SCENARIOS = {"window-and-picture": window_and_picture, "escape": escape, "sigterm": sigterm,
             "no-display": no_display, "unreachable-display": unreachable_display}


if __name__ == "__main__":
    run_scenario_table(SCENARIOS, __doc__, leading=1)
