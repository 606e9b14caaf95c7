"""wayland.py: the real game on a native Wayland desktop, through SDL's Wayland driver.

Usage: wayland.py EXECUTABLE WIDTHxHEIGHT

Starts sway with its headless backend, its CPU renderer and no input devices, as an unprivileged user
(nobody, when the test runs as root) with a runtime folder of its own. No GPU is there, so OpenGL is a
CPU rasteriser, and SDL's software renderer has no window surface under Wayland. In one compositor:
  - with the software renderer forced, no renderer can show the window: the game says so in one line
    and exits with code 1, rather than running unseen;
  - left to choose, the game shows the title full screen: the whole output, captured with grim, shows
    the title picture (a picture of flat colour cells) where the game draws it; Escape held on a
    Wayland keyboard (wtype's virtual keyboard) ends the game with exit code 0.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (DEFAULT_DEADLINE, ScenarioFailure, Screenshot, check,  # noqa: E402
                         colours_match, end_process, leave_work_folder, run_scenario,
                         wait_until)
from foundation import expected_picture_pixels  # noqa: E402
import picture_fixture  # noqa: E402

TOOLS = ("sway", "grim", "wtype")
ENDING_DEADLINE = 20.0
ESCAPE_PRESSES = 3
UNPRIVILEGED_USER = "nobody"
UNPRIVILEGED_GROUP = "nogroup"


class Compositor:
    """sway on a headless output of the given size, run by an unprivileged user, removed at the end."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.folder = tempfile.mkdtemp(prefix="quorvane-wayland-")
        # The compositor's user reads its configuration here and owns the runtime folder.
        os.chmod(self.folder, 0o755)
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.config = os.path.join(self.folder, "sway.config")
        with open(self.config, "w") as config:
            config.write(f"output HEADLESS-1 resolution {width}x{height}\n"
                         "xwayland disable\n")
        os.chmod(self.config, 0o644)
        self.log_path = os.path.join(self.folder, "sway.log")
        self.process = None
        self.socket = None

    def __enter__(self):
        command = ["sway", "-c", self.config]
        if os.geteuid() == 0:
            shutil.chown(self.runtime, UNPRIVILEGED_USER, UNPRIVILEGED_GROUP)
            command = ["setpriv", f"--reuid={UNPRIVILEGED_USER}", f"--regid={UNPRIVILEGED_GROUP}",
                       "--clear-groups", *command]
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.folder,
                       "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
                       "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(command, env=environment, stdout=log, stderr=log)

        def socket_ready():
            check(self.process.poll() is None, "sway ended at start-up: " + self.log_tail())
            names = [name for name in os.listdir(self.runtime)
                     if name.startswith("wayland-") and not name.endswith(".lock")]
            return names[0] if names else None
        self.socket = wait_until(socket_ready, "sway's Wayland socket")
        return self

    def __exit__(self, *exception):
        if self.process:
            end_process(self.process)
        leave_work_folder(self.folder, failed=exception[0] is not None)
        return False

    def log_tail(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")[-2000:]

    def environment(self, extra=None):
        """A Wayland client's environment: this compositor only, no X display, no sound device."""
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                           SDL_VIDEODRIVER="wayland", QUORVANE_AUDIO="null")
        environment.pop("DISPLAY", None)
        environment.update(extra or {})
        return environment

    def run(self, command):
        result = subprocess.run(command, env=self.environment(), capture_output=True, timeout=60)
        check(result.returncode == 0,
              f"{' '.join(command)} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def screenshot(self):
        """The whole output, as the compositor composes it."""
        return Screenshot(self.run(["grim", "-t", "ppm", "-"]))


def game_folder(compositor):
    folder = os.path.join(compositor.folder, "game")
    for name in ("images", "sfx", "levels"):
        os.makedirs(os.path.join(folder, name), exist_ok=True)
    picture_fixture.write_cell_picture(os.path.join(folder, "images", "1.jpg"))
    return folder


def no_renderer_exits(compositor, executable, folder):
    try:
        result = subprocess.run([executable], cwd=folder, capture_output=True,
                                timeout=ENDING_DEADLINE,
                                env=compositor.environment({"QUORVANE_RENDERER": "software"}))
    except subprocess.TimeoutExpired:
        raise ScenarioFailure("the game kept running with no renderer that can show its window")
    said = result.stderr.decode(errors="replace").splitlines()
    check(result.returncode == 1, f"exit code {result.returncode} with no renderer, expected 1; "
          f"stderr: {said}")
    check(len(said) == 1 and said[0].startswith("Quorvane cannot show its window"),
          f"expected one line saying no renderer can show the window, got {said}")


def title_then_escape(compositor, executable, folder):
    stderr_path = os.path.join(compositor.folder, "game.stderr")
    with open(stderr_path, "wb") as stderr:
        game = subprocess.Popen([executable], cwd=folder, env=compositor.environment(),
                                stdout=stderr, stderr=stderr)
    try:
        expected = expected_picture_pixels(compositor.width, compositor.height)
        last = {}

        def title_shows():
            check(game.poll() is None, f"the game ended with {game.returncode}: "
                  + open(stderr_path, errors="replace").read())
            shot = compositor.screenshot()
            check((shot.width, shot.height) == (compositor.width, compositor.height),
                  f"grim captured {shot.width}x{shot.height}")
            last["shot"] = shot
            return all(colours_match(shot.pixel(x, y), colour, picture_fixture.COLOUR_TOLERANCE)
                       for (x, y), colour in expected.items())
        try:
            wait_until(title_shows, "the title picture on the whole output", DEFAULT_DEADLINE,
                       interval=0.2)
        except ScenarioFailure:
            if "shot" in last:
                last["shot"].save(os.path.join(compositor.folder, "last-screenshot.ppm"))
                wrong = [f"({x}, {y}) is {last['shot'].pixel(x, y)}, expected {colour}"
                         for (x, y), colour in expected.items()
                         if not colours_match(last["shot"].pixel(x, y), colour,
                                              picture_fixture.COLOUR_TOLERANCE)]
                raise ScenarioFailure("the title never showed: " + "; ".join(wrong[:8]))
            raise
        # wtype's keyboard is a new device: it first gets the window's keyboard focus, and only a
        # key pressed after that reaches the game. Escape is then held for a second, across many
        # frames; a slow machine may need it pressed again, as a player would.
        for _ in range(ESCAPE_PRESSES):
            compositor.run(["wtype", "-s", "500", "-P", "Escape", "-s", "1000", "-p", "Escape"])
            end = time.monotonic() + 2.0
            while game.poll() is None and time.monotonic() < end:
                time.sleep(0.05)
            if game.poll() is not None:
                break
        check(game.poll() is not None,
              f"Escape from the Wayland keyboard, held {ESCAPE_PRESSES} times, did not end the game")
        said = open(stderr_path, errors="replace").read()
        check(game.returncode == 0, f"exit code {game.returncode} after Escape; stderr: {said}")
        check("accelerated renderer" in said,
              f"expected the accelerated renderer to be named; stderr: {said}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def scenario(arguments):
    check(len(arguments) == 2, __doc__)
    executable = os.path.abspath(arguments[0])
    width, height = (int(part) for part in arguments[1].split("x"))
    with Compositor(width, height) as compositor:
        folder = game_folder(compositor)
        no_renderer_exits(compositor, executable, folder)
        title_then_escape(compositor, executable, folder)


if __name__ == "__main__":
    run_scenario(scenario, TOOLS + (("setpriv",) if os.geteuid() == 0 else ()))
