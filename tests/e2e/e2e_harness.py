"""e2e_harness.py: runs the real game executable on a virtual X display and drives it like a player.

A scenario script does, in a `with Session(...)` block: make a game folder, start the game, wait for its
window, move and click the pointer, press keys, take screenshots and read their pixels, and check how
the process ends. Every wait polls with a generous deadline: test machines are slow and noisy.
Tools: Xvfb, xdotool, xwininfo (x11-utils) and ImageMagick's `import` and `convert`.
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

REQUIRED_TOOLS = ("Xvfb", "xdotool", "xwininfo", "import", "convert")
SKIP_EXIT_CODE = 77  # CTest's SKIP_RETURN_CODE for the e2e tests
DEFAULT_DEADLINE = 30.0

# The menu entries: their labels' tops below the screen's middle line, and their hover colours.
# SDL counts a press within half a second of the last, on the same spot, as a double-click.
DOUBLE_CLICK_SECONDS = 0.6
CONTINUE_TOP = 50   # "Continue" on the title
LOWER_TOP = 110     # "Reset" on the title, "= EXIT =" on the ending
GREEN = (0, 255, 0)  # "Continue" under the pointer
RED = (255, 0, 0)    # "Reset" and "= EXIT =" under the pointer


def end_process(process, patience=10):
    """Asks a helper process (a display server, a compositor, a recorder) to end, and kills it when
    it has not ended after `patience` seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def leave_work_folder(folder, failed):
    """Removes a scenario's work folder, unless the scenario failed and QUORVANE_E2E_KEEP=1 asks
    for what it left behind."""
    if failed and os.environ.get("QUORVANE_E2E_KEEP") == "1":
        print(f"kept the work folder {folder}", file=sys.stderr)
    else:
        shutil.rmtree(folder, ignore_errors=True)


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


def count_near(shot, colour, left, top, right, bottom):
    """Pixels of about this colour in the rectangle (right and bottom excluded)."""
    return sum(1 for y in range(max(top, 0), min(bottom, shot.height))
               for x in range(max(left, 0), min(right, shot.width))
               if colours_match(shot.pixel(x, y), colour, 8))


def bmp_pixel(path, x, y):
    """Colour of pixel (x, y) of a 24-bit bottom-up BMP, such as the game's sprites."""
    with open(path, "rb") as file:
        data = file.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    row_bytes = (width * 3 + 3) // 4 * 4
    start = offset + (height - 1 - y) * row_bytes + x * 3
    blue, green, red = data[start:start + 3]
    return (red, green, blue)


def read_progress(folder):
    """The level number in the game folder's progress file; None without one, its bytes when it
    does not hold four."""
    path = os.path.join(folder, "levels", "level")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as file:
        data = file.read()
    return struct.unpack("<i", data)[0] if len(data) == 4 else data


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

    def __init__(self, width, height, server_arguments=()):
        self.width = width
        self.height = height
        self.server_arguments = tuple(server_arguments)  # extra Xvfb arguments
        self.display = None
        self.server = None
        self.games = []
        self.work_folder = tempfile.mkdtemp(prefix="quorvane-e2e-")
        self.last_release = None  # ((x, y), monotonic time) of the last press_at's release

    def __enter__(self):
        self.start_display()
        return self

    def __exit__(self, *exception):
        for game in self.games:
            game.stop()
        if self.server:
            end_process(self.server)
        leave_work_folder(self.work_folder, failed=exception[0] is not None)
        return False

    def start_display(self, deadline=DEFAULT_DEADLINE):
        # Xvfb picks a free display number itself and writes it to the pipe once it accepts clients,
        # so parallel tests never race for a number.
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset",
             *self.server_arguments],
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

    def pointer_position(self):
        said = self.run(["xdotool", "getmouselocation", "--shell"])
        fields = dict(line.split("=", 1) for line in said.splitlines() if "=" in line)
        return int(fields["X"]), int(fields["Y"])

    def move_pointer(self, x, y):
        # --sync waits for the pointer to move, which it never does when it stands there already:
        # xdotool would then give up only after its own long timeout.
        if self.pointer_position() != (x, y):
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

    def press_at(self, x, y):
        """A player's click at (x, y); returns the moment the button went down. The game samples
        the button once per frame, so the fixed waits are part of the click itself: the button stays
        down long enough for a frame to see it down, then up long enough for a frame to see it up
        before whatever the scenario does next. A second press on the same spot waits until it can
        no longer count as a double-click, whose second press the game takes for no click."""
        if self.last_release is not None and self.last_release[0] == (x, y):
            time.sleep(max(0.0, self.last_release[1] + DOUBLE_CLICK_SECONDS - time.monotonic()))
        self.move_pointer(x, y)
        self.run(["xdotool", "mousedown", "1"])
        pressed = time.monotonic()
        time.sleep(0.3)
        self.run(["xdotool", "mouseup", "1"])
        self.last_release = ((x, y), time.monotonic())
        time.sleep(0.1)
        return pressed

    # ---- The menu entries of the title and the ending ----

    def entry_point(self, top):
        """A point inside the menu label whose top lies `top` pixels below the middle line."""
        return (self.width // 2, self.height // 2 + top + 20)

    def label_shows(self, top, colour):
        """Whether the menu label whose top lies `top` pixels below the middle line shows this
        colour now."""
        middle_x = self.width // 2
        label_top = self.height // 2 + top
        return count_near(self.screenshot(), colour, middle_x - 150, label_top, middle_x + 150,
                          label_top + 50) > 20

    def wait_for_label_colour(self, top, colour, deadline=DEFAULT_DEADLINE):
        """Waits until the menu label whose top is `top` below the middle line shows its hover
        colour."""
        wait_until(lambda: self.label_shows(top, colour),
                   f"the label {top} px below the middle in {colour}", deadline)

    def hover_entry(self, top, colour):
        """Moves the pointer onto a menu entry and waits until its label takes the hover colour."""
        self.move_pointer(*self.entry_point(top))
        self.wait_for_label_colour(top, colour)

    def start_on_title(self, executable, game_folder, extra_environment=None, arguments=()):
        """Starts the game and waits for its window and for its title menu to answer the pointer
        ("Reset" turns red); returns the game."""
        game = self.start_game(executable, game_folder, extra_environment, arguments)
        game.wait_for_window()
        self.hover_entry(LOWER_TOP, RED)
        return game

    def end_with_escape(self, game):
        """Holds Escape until the game has ended; returns its exit code."""
        self.hold_key("Escape")
        code = game.wait_for_exit()
        self.release_key("Escape")
        return code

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


# What a last argument may take away from the virtual display, as Xvfb's arguments.
DISPLAY_VARIANTS = {"without-mit-shm": ("-extension", "MIT-SHM")}


def run_scenario_table(scenarios, usage, leading):
    """Runs from a script's main the scenario that its arguments name: `leading` arguments handed to
    the scenario, then the scenario's name, then the display size as WIDTHxHEIGHT, and optionally
    a display variant (DISPLAY_VARIANTS)."""
    def main(arguments):
        variant = arguments[leading + 2:]
        check(len(arguments) >= leading + 2 and arguments[leading] in scenarios and
              (not variant or (len(variant) == 1 and variant[0] in DISPLAY_VARIANTS)), usage)
        name, size = arguments[leading], arguments[leading + 1]
        width, height = (int(part) for part in size.split("x"))
        server_arguments = DISPLAY_VARIANTS[variant[0]] if variant else ()
        with Session(width, height, server_arguments) as session:
            scenarios[name](session, *arguments[:leading])

    run_scenario(main)
