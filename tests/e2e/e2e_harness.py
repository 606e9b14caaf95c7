"""e2e_harness.py: runs the real game executable on a virtual X display and drives it like a player.

A scenario script does, in a `with Session(...)` block: make a game folder, start the game, wait for its
window, move and click the pointer, press keys, take screenshots and read their pixels, and check how
the process ends. Every wait polls with a generous deadline: test machines are slow and noisy.
Tools: Xvfb, xdotool, xwininfo (x11-utils) and ImageMagick's `import` and `convert`.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

REQUIRED_TOOLS = ("Xvfb", "xdotool", "xwininfo", "import", "convert")
SKIP_EXIT_CODE = 77  # CTest's SKIP_RETURN_CODE for the e2e tests
DEFAULT_DEADLINE = 30.0


class ScenarioFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


def wait_until(probe, what, deadline=DEFAULT_DEADLINE, interval=0.05):
    """Calls probe() until it returns something true, and returns that; fails after the deadline."""
    end = time.monotonic() + deadline
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > end:
            raise ScenarioFailure(f"timed out after {deadline:.0f} s waiting for {what}")
        time.sleep(interval)


class Screenshot:
    """A picture of the whole display, read from a binary PPM."""

    def __init__(self, ppm):
        header = []
        position = 0
        while len(header) < 4:  # magic, width, height, maximum value
            while ppm[position:position + 1].isspace():
                position += 1
            if ppm[position:position + 1] == b"#":
                position = ppm.index(b"\n", position)
                continue
            start = position
            while not ppm[position:position + 1].isspace():
                position += 1
            header.append(ppm[start:position])
        check(header[0] == b"P6" and header[3] == b"255", "unexpected screenshot format")
        self.width = int(header[1])
        self.height = int(header[2])
        self.pixels = ppm[position + 1:]

    def pixel(self, x, y):
        check(0 <= x < self.width and 0 <= y < self.height, f"pixel ({x}, {y}) off the screenshot")
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def save(self, path):
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.pixels)


def colours_match(actual, expected, tolerance):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


class Game:
    """The game process, started in its game folder on the session's display."""

    def __init__(self, session, executable, game_folder, extra_environment=None, arguments=()):
        self.session = session
        self.started_at = time.monotonic()
        self.stderr_path = os.path.join(session.work_folder,
                                        os.path.basename(executable) + ".stderr")
        self.stderr = open(self.stderr_path, "wb")
        environment = session.environment()
        for name, value in (extra_environment or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        self.process = subprocess.Popen([os.path.abspath(executable), *arguments], cwd=game_folder,
                                        env=environment, stdout=self.stderr,
                                        stderr=self.stderr)
        self.window = None

    def wait_for_window(self, title="Quorvane", deadline=DEFAULT_DEADLINE):
        """Waits until a viewable window with exactly this title exists; returns its geometry."""
        def probe():
            check(self.process.poll() is None,
                  f"the game ended early with exit code {self.process.returncode}")
            found = self.session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                     allow_failure=True)
            ids = found.split()
            return ids[0] if ids else None
        self.window = wait_until(probe, f"a window titled {title}", deadline)
        return self.window_geometry()

    def window_geometry(self):
        """(x, y, width, height, map state) of the game's window, from xwininfo."""
        text = self.session.run(["xwininfo", "-id", self.window])
        fields = {}
        for line in text.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]), fields["Map State"])

    def wait_for_exit(self, deadline=DEFAULT_DEADLINE):
        """The process's exit code (negative: the signal that ended it); fails if it keeps running."""
        try:
            return self.process.wait(timeout=deadline)
        except subprocess.TimeoutExpired:
            raise ScenarioFailure(f"the game still runs {deadline:.0f} s later")

    def send_signal(self, number):
        self.process.send_signal(number)

    def cpu_seconds(self):
        """User plus system CPU time the process has used so far."""
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stderr.close()

    def error_output(self):
        with open(self.stderr_path, "rb") as file:
            return file.read().decode(errors="replace")


class Session:
    """A virtual X display of a given size and a temporary work folder, both removed at the end."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.display = None
        self.server = None
        self.games = []
        self.work_folder = tempfile.mkdtemp(prefix="quorvane-e2e-")

    def __enter__(self):
        self.start_display()
        return self

    def __exit__(self, *exception):
        for game in self.games:
            game.stop()
        if self.server and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        if exception[0] is None or os.environ.get("QUORVANE_E2E_KEEP") != "1":
            shutil.rmtree(self.work_folder, ignore_errors=True)
        else:
            print(f"kept the work folder {self.work_folder}", file=sys.stderr)
        return False

    def start_display(self, deadline=DEFAULT_DEADLINE):
        # Xvfb picks a free display number itself and writes it to the pipe once it accepts clients,
        # so parallel tests never race for a number.
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        end = time.monotonic() + deadline
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            check(self.server.poll() is None, "Xvfb ended at start-up")
            check(time.monotonic() < end, "Xvfb did not become ready")
            try:
                chunk = os.read(read_end, 16)
            except BlockingIOError:
                time.sleep(0.02)
                continue
            check(chunk, "Xvfb closed its display pipe without a number")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def environment(self):
        environment = dict(os.environ)
        environment["DISPLAY"] = self.display
        environment["QUORVANE_AUDIO"] = "null"  # no sound device here; keep the engine quiet
        environment.pop("WAYLAND_DISPLAY", None)
        return environment

    def run(self, command, allow_failure=False):
        result = subprocess.run(command, env=self.environment(), capture_output=True, timeout=60)
        if result.returncode != 0 and not allow_failure:
            raise ScenarioFailure(f"{' '.join(command)} failed: {result.stderr.decode().strip()}")
        return result.stdout.decode()

    def make_game_folder(self):
        """An empty game folder with images/, sfx/ and levels/ for the scenario to fill."""
        folder = os.path.join(self.work_folder, "game")
        for name in ("images", "sfx", "levels"):
            os.makedirs(os.path.join(folder, name), exist_ok=True)
        return folder

    def start_game(self, executable, game_folder, extra_environment=None, arguments=()):
        """Starts the game; extra_environment sets variables, or removes those given as None."""
        game = Game(self, executable, game_folder, extra_environment, arguments)
        self.games.append(game)
        return game

    # ---- Driving the pointer and the keyboard, as a player would ----

    def move_pointer(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click(self, repeat=1):
        self.run(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", "1"])

    def press_key(self, key):
        """Presses and releases at once: a game samples the keyboard once per frame, so a key that a
        slow frame spans may go unseen, as for a player's too-quick tap."""
        self.run(["xdotool", "key", key])

    def hold_key(self, key):
        """Holds a key down until release_key: seen by the next keyboard sample however slow."""
        self.run(["xdotool", "keydown", key])

    def release_key(self, key):
        self.run(["xdotool", "keyup", key])

    # ---- Looking at the screen ----

    def screenshot(self):
        result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.environment(),
                                capture_output=True, timeout=60)
        check(result.returncode == 0, f"screenshot failed: {result.stderr.decode().strip()}")
        return Screenshot(result.stdout)

    def wait_for_pixels(self, expected, tolerance, deadline=DEFAULT_DEADLINE):
        """Waits until every (x, y) -> colour of `expected` shows; returns that screenshot."""
        last = {}

        def probe():
            shot = self.screenshot()
            last["shot"] = shot
            return shot if all(colours_match(shot.pixel(x, y), colour, tolerance)
                               for (x, y), colour in expected.items()) else None
        try:
            return wait_until(probe, "the expected pixels", deadline, interval=0.1)
        except ScenarioFailure:
            shot = last.get("shot")
            if shot:
                wrong = [f"({x}, {y}) is {shot.pixel(x, y)}, expected {colour}"
                         for (x, y), colour in expected.items()
                         if not colours_match(shot.pixel(x, y), colour, tolerance)]
                shot.save(os.path.join(self.work_folder, "last-screenshot.ppm"))
                raise ScenarioFailure("pixels never matched: " + "; ".join(wrong[:8]))
            raise


def running_under_ci():
    return os.environ.get("CI", "") not in ("", "0", "false")


def missing_tools(extra_tools=()):
    return [tool for tool in REQUIRED_TOOLS + tuple(extra_tools) if shutil.which(tool) is None]


def run_scenario(scenario, extra_tools=()):
    """Runs scenario(arguments) from a script's main; exit code 0 pass, 1 fail, 77 skip.
    extra_tools: programs the scenario needs besides the harness's own."""
    missing = missing_tools(extra_tools)
    if missing:
        what = "missing " + ", ".join(missing) + " (scripts/install-deps.sh --test installs them)"
        if running_under_ci():
            # CI must never come out green on a scenario it could not run.
            print(f"FAIL: {what}; CI is set, so this cannot be skipped", file=sys.stderr)
            sys.exit(1)
        print("SKIP: " + what)
        sys.exit(SKIP_EXIT_CODE)
    try:
        scenario(sys.argv[1:])
    except ScenarioFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
