#!/usr/bin/env python3
"""frame_harness.py: measures the real game under Xvfb against the floor, a bare SDL2 program.

Usage: python3 scripts/frame_harness.py [--build DIR] [--game EXECUTABLE] [--runs N] [--seconds S]
                                        [--wm none,openbox] [--renderer software|accelerated]
                                        [--audio null|pulse] [--without NAME,...]

Needs a build (the game, its game folder, build/bench/quorvane_floor,
build/bench/quorvane_patch_floor and build/tools/quorvane_node_centres), Xvfb, xdotool, xprop,
ImageMagick's convert, readelf, for the window-manager runs openbox, and for --audio pulse PulseAudio. Not a test: the figures are printed,
nothing passes or fails. The game's sound goes to miniaudio's null device unless --audio pulse
gives it a private PulseAudio server (a null sink), where its engine keeps a stream open as on a
desktop.

For each window-manager setting (none: plain Xvfb; openbox) it runs the game and the floor in turns,
N times each, on a 1920 x 1080 display, and reports per figure the median over the runs with the
spread (lowest and highest), and the median of the run-by-run ratios game / floor:
  first frame ms      exec to the first frame presented (the game's and the floor's QUORVANE_TRACE)
  first paint ms      exec to the first frame the X server shows: a patch of the screen, read from
                      the server every 2 ms over a connection of the harness's own, first changes
  RSS title MiB       resident memory on the title; the floor shows its picture
  idle title % core   CPU of the process while the title idles with a still pointer, of its main
                      thread alone (the rest is mostly the audio engine's device thread), the
                      X server's CPU in the same time, the sound server's (with --audio pulse; 0
                      otherwise), and the three together; the floor waits for events
  RSS level MiB       resident memory on the largest level; against the floor with its picture
  play frame ms       CPU per refresh (60 per second) on the largest level, pointer still; the floor
                      draws its picture and as many blended sprites as the game's frame has draws
  carried frame ms    the same with a piece carried
  level set-up ms     from the start of the level's composition to its first frame presented
  still screens, % core
                      the game, the X server and the sound server together (and the game's main
                      thread's wake-ups per second) on each screen a player leaves standing, pointer
                      still: the title; level 1 with nothing linked, and with a piece carried; the
                      largest level with its links glowing, and with a piece carried; the ending
                      (reached in a second run through a one-level folder, with level 1's picture);
                      the floor waits for events, except on the two screens where glows pulse: there
                      it is the cheapest 60 Hz animation the X server offers (build/bench/
                      quorvane_patch_floor: a 64 x 64 patch changed at every refresh with one
                      XShmPutImage and a flush), and those two screens are also given apart as the
                      game's own share and the X server's; after the table, the same program waking
                      at every refresh and sending nothing (what 60 wake-ups a second cost alone),
                      and build/bench/quorvane_queued_floor, the same patch shown in a new look at
                      every refresh from frames queued ahead through Present (what the X server
                      spends to show queued frames at all, however cheap the client)
  RSS title MiB, floor with the game's libraries
                      the game's resident memory on the title against the floor started with every
                      library the game links preloaded (LD_PRELOAD) and left unused: what the
                      game's own code and data add to the cost of loading what it links

--first-paint measures the first two figures alone, with the CPU time the process (every thread)
had spent by its first frame, which varies far less than times on a loaded machine (each run starts
the game and the floor and ends them at their first frame, seconds instead of minutes); --size sets
the display's size (1920x1080 unless given).

--without NAME (hugepages, pump, pointer, present, rest, areas, sound, bus, populate,
hugepictures, firstput, flush, queue, fullscreen, tiles, or several separated by commas) also runs, in the
same turns, the game with that speed-up of its SDL backend switched off (QUORVANE_SDL_PLAIN=NAME), and
prints each figure with and without it and the ratio without / with: what the speed-up is worth.
"""

import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

# The end-to-end tests' node centres and their polling wait, one way to wait for a state.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests",
                                "e2e"))
from e2e_harness import wait_until  # noqa: E402
from node_centres import node_centres  # noqa: E402
from sound import SoundServer  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_paint_watch import FirstPaintWatch  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
# Where the first paint is watched for: a patch of the picture that the game's title and the floor
# both cover, away from the menu, the logo and the captions.
PAINT_PATCH = (WIDTH // 4, HEIGHT // 4)
# The level with the most pieces (Castle: 30 nodes, all holding a piece); its start shows links
# glowing.
LARGEST_LEVEL = 101
# Fixed waits here are measurement windows, not waits for a state: the game settles into the screen
# being measured, then its CPU is counted over a fixed stretch of time.
SETTLE_SECONDS = 1.0
MEASURE_SECONDS = 3.0
# After a click the sound plays and its output winds down (two seconds and more on a busy machine)
# before a still screen may rest.
SOUND_SETTLE_SECONDS = 3.0
# A formed level stays two seconds before the next screen (the ending has no trace line to wait for).
FORMED_PAUSE_SECONDS = 2.5
REFRESH_RATE = 60
DEADLINE = 30.0


# The speed-ups that QUORVANE_SDL_PLAIN can switch off.
SPEED_UPS = ("hugepages", "pump", "pointer", "present", "rest", "areas", "sound", "bus",
             "populate", "hugepictures",
             "firstput", "flush", "queue", "fullscreen", "tiles")


class HarnessError(Exception):
    pass


def thread_cpu_seconds(pid, thread):
    """CPU time of one thread, to the nanosecond (the scheduler's own count; /proc/PID/stat counts
    whole clock ticks, too coarse for a process that idles at a fraction of a percent)."""
    try:
        with open(f"/proc/{pid}/task/{thread}/schedstat") as schedstat:
            return int(schedstat.read().split()[0]) / 1e9
    except (FileNotFoundError, ProcessLookupError):
        return 0.0


def thread_cpu_times(pid):
    """{thread: CPU seconds} of every live thread of the process."""
    return {thread: thread_cpu_seconds(pid, thread) for thread in os.listdir(f"/proc/{pid}/task")}


def cpu_seconds(pid):
    """CPU time of every live thread of the process."""
    return sum(thread_cpu_times(pid).values())


def cpu_seconds_since(pid, before):
    """CPU time the process's threads used since `before` (thread_cpu_times). A thread that has
    ended since is left out (its last moments are lost, never counted as negative); one that began
    since counts from nothing."""
    return sum(seconds - before.get(thread, 0.0) for thread, seconds in thread_cpu_times(pid).items())


def main_thread_wakes(pid):
    """How often the main thread has been switched out so far, of its own accord or not."""
    switches = 0
    with open(f"/proc/{pid}/task/{pid}/status") as status:
        for line in status:
            if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                switches += int(line.split()[1])
    return switches


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    raise HarnessError("no VmRSS")


class Display:
    """A 1920 x 1080 Xvfb, with openbox on it when asked."""

    def __init__(self, window_manager):
        self.window_manager = window_manager
        self.server = None
        self.manager = None
        self.name = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise HarnessError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        if self.window_manager == "openbox":
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.environment(),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                       "openbox", DEADLINE)
        return self

    def __exit__(self, *exception):
        for process in (self.manager, self.server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        return False

    def environment(self, extra=None):
        environment = dict(os.environ)
        environment.pop("WAYLAND_DISPLAY", None)
        environment["DISPLAY"] = self.name
        environment["QUORVANE_AUDIO"] = "null"
        environment["QUORVANE_TRACE"] = "1"
        for name, value in (extra or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return environment

    def run(self, command):
        result = subprocess.run(command, env=self.environment(), capture_output=True, timeout=60)
        return result.stdout.decode()

    def move(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def press(self, x, y):
        self.move(x, y)
        self.run(["xdotool", "mousedown", "1"])
        time.sleep(0.2)  # held long enough for a frame to sample the button down
        self.run(["xdotool", "mouseup", "1"])


class Traced:
    """A process started with QUORVANE_TRACE=1, whose trace lines are collected as they come."""

    def __init__(self, command, folder, environment):
        self.events = []
        self.lock = threading.Lock()
        self.started = time.monotonic() * 1000.0
        self.process = subprocess.Popen(command, cwd=folder, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stderr:
            fields = line.decode(errors="replace").split()
            if len(fields) >= 3 and fields[0] == "quorvane-trace":
                with self.lock:
                    self.events.append((fields[1], float(fields[2]), fields[3:]))

    def event(self, name, index):
        """The index-th (from 0) event of that name, waited for."""
        return self.waited_event(lambda event: event[0] == name, f"trace event {name} #{index + 1}",
                                index)

    def shown(self, screen):
        """The first frame presented after the screen-th (from 0) composition began, waited for:
        that screen is then up and takes the pointer's presses. A press that began before a level's
        first frame is taken for the one that chose the menu entry, and the level ignores it."""
        begun = self.event("composition-begun", screen)
        return self.waited_event(
            lambda event: event[0] == "frame-presented" and event[1] >= begun[1],
            f"a frame of screen #{screen + 1}")

    def waited_event(self, wanted, description, index=0):
        """The index-th (from 0) event for which wanted(event) holds, waited for."""
        def probe():
            if self.process.poll() is not None:
                raise HarnessError(f"{self.process.args[0]} ended with {self.process.returncode}")
            with self.lock:
                found = [event for event in self.events if wanted(event)]
            return found[index] if len(found) > index else None
        return wait_until(probe, description, DEADLINE, interval=0.02)

    def cpu_share(self, server_pid, sound_pid=None, wakes=None):
        """Shares of a core that the process, its main thread, the X server and the sound server
        (0 without one) use over MEASURE_SECONDS; with `wakes` (a list), the main thread's wake-ups
        per second are appended to it."""
        pid = self.process.pid
        def sound():
            return cpu_seconds(sound_pid) if sound_pid else 0.0
        own, main, server = thread_cpu_times(pid), thread_cpu_seconds(pid, pid), cpu_seconds(server_pid)
        sound_server = sound()
        switches = main_thread_wakes(pid)
        wall = time.monotonic()
        time.sleep(MEASURE_SECONDS)
        elapsed = time.monotonic() - wall
        if wakes is not None:
            wakes.append((main_thread_wakes(pid) - switches) / elapsed)
        return (cpu_seconds_since(pid, own) / elapsed, (thread_cpu_seconds(pid, pid) - main) / elapsed,
                (cpu_seconds(server_pid) - server) / elapsed, (sound() - sound_server) / elapsed)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()


def make_game_folder(work, game_folder):
    folder = os.path.join(work, "game")
    os.makedirs(folder)
    for name in ("images", "sfx"):
        os.symlink(os.path.join(game_folder, name), os.path.join(folder, name))
    shutil.copytree(os.path.join(game_folder, "levels"), os.path.join(folder, "levels"))
    return folder


def write_progress(folder, level):
    with open(os.path.join(folder, "levels", "level"), "wb") as file:
        file.write(struct.pack("<i", level))


def first_piece_node(folder, level):
    """Screen position of the node of the level's first piece (1920 x 1080)."""
    with open(os.path.join(folder, "levels", f"puzzle_{level}"), "rb") as file:
        data = file.read()
    column, row = struct.unpack_from("<bb", data, 151)
    return node_centres(WIDTH, HEIGHT)[(column, row)]


def animated_screens(level):
    """The screens that change at every refresh (the glow pulses); the floor for them is the
    cheapest 60 Hz animation the X server offers (build/bench/quorvane_patch_floor), and their
    figures are also given apart: the game's own share and the X server's."""
    return [f"level {level}, links glowing", f"level {level}, a piece carried"]


def still_screens(level):
    """The still screens, in the order they are measured; each gives "<screen> % core" (the game,
    the X server and the sound server together) and "<screen> wakes/s" (the game's main thread)."""
    return ["title", "level 1, nothing linked", "level 1, a piece carried",
            *animated_screens(level), "ending"]


STILL_SCREENS = still_screens(LARGEST_LEVEL)
ANIMATED_SCREENS = animated_screens(LARGEST_LEVEL)


def measure_still(figures, screen, game, display, sound_pid):
    wakes = []
    own, _, server, sound = game.cpu_share(display.server.pid, sound_pid, wakes)
    figures[f"{screen} % core"] = (own + server + sound) * 100
    figures[f"{screen}, game % core"] = own * 100
    figures[f"{screen}, X server % core"] = server * 100
    figures[f"{screen} wakes/s"] = wakes[0]
    return own


def make_ending_folder(work, game_folder):
    """A game folder of one level, three nodes in a row with pieces on the outer two, formed by
    moving the right-hand piece to the middle: level 1's picture with nothing linked, and the ending
    one move later."""
    folder = os.path.join(work, "ending")
    os.makedirs(os.path.join(folder, "levels"))
    for name in ("images", "sfx"):
        os.symlink(os.path.join(game_folder, name), os.path.join(folder, name))
    cells = bytearray(150)
    for column in ENDING_COLUMNS:
        cells[column * 10 + ENDING_ROW] = 1
    first, _, last = ENDING_COLUMNS
    with open(os.path.join(folder, "levels", "puzzle_1"), "wb") as file:
        file.write(bytes(cells) + bytes([2, first, ENDING_ROW, 2, last, ENDING_ROW, 16]))
    return folder


ENDING_ROW = 4
ENDING_COLUMNS = (6, 7, 8)


def run_to_ending(display, executable, folder, extra_environment, sound_pid, figures):
    """Level 1 of the one-level folder still, then with a piece carried, then the ending."""
    write_progress(folder, 1)
    centres = node_centres(WIDTH, HEIGHT)
    _, middle, last = (centres[(column, ENDING_ROW)] for column in ENDING_COLUMNS)
    display.move(WIDTH // 2, HEIGHT // 2)
    game = Traced([executable], folder, display.environment(extra_environment))
    try:
        game.event("frame-presented", 0)
        display.press(WIDTH // 2, HEIGHT // 2 + 65)  # "Continue"
        game.event("composition-begun", 1)
        display.move(3, 3)
        time.sleep(SOUND_SETTLE_SECONDS)
        measure_still(figures, "level 1, nothing linked", game, display, sound_pid)
        display.press(*last)
        display.move(WIDTH // 2 + 37, HEIGHT // 2 - 200)
        time.sleep(SOUND_SETTLE_SECONDS)
        measure_still(figures, "level 1, a piece carried", game, display, sound_pid)
        display.press(*middle)  # forms the level: the chime, the pause, then the ending
        display.move(3, 3)
        time.sleep(FORMED_PAUSE_SECONDS + SOUND_SETTLE_SECONDS)
        measure_still(figures, "ending", game, display, sound_pid)
    finally:
        game.stop()


def record_idle(figures, shares):
    """The idle title's figures from cpu_share's four shares."""
    own, main, server, sound = shares
    figures["idle title % core"] = own * 100
    figures["idle title, main thread % core"] = main * 100
    figures["idle title, X server % core"] = server * 100
    figures["idle title, sound server % core"] = sound * 100
    figures["idle title, with X and sound servers % core"] = (own + server + sound) * 100


def run_game(display, executable, folder, ending_folder, extra_environment, sound_pid):
    write_progress(folder, LARGEST_LEVEL)
    display.move(WIDTH // 2, HEIGHT // 2)
    watch = FirstPaintWatch(display.name, *PAINT_PATCH)
    game = Traced([executable], folder, display.environment(extra_environment))
    figures = {}
    try:
        first = game.event("frame-presented", 0)
        figures["first frame ms"] = first[1] - game.started
        figures["first paint ms"] = first_paint(watch, game)
        time.sleep(SETTLE_SECONDS)
        figures["RSS title MiB"] = resident_mib(game.process.pid)
        figures["RSS title MiB, floor with the game's libraries"] = figures["RSS title MiB"]
        wakes = []
        record_idle(figures, game.cpu_share(display.server.pid, sound_pid, wakes))
        figures["title % core"] = figures["idle title, with X and sound servers % core"]
        figures["title wakes/s"] = wakes[0]
        display.press(WIDTH // 2, HEIGHT // 2 + 65)  # "Continue"
        begun = game.event("composition-begun", 1)
        shown = game.event("frame-presented", 1)
        figures["level set-up ms"] = shown[1] - begun[1]
        draws = int(shown[2][0]) if shown[2] else 0
        display.move(3, 3)  # over no node: no hover ring
        time.sleep(SETTLE_SECONDS)
        figures["RSS level MiB"] = resident_mib(game.process.pid)
        own = measure_still(figures, f"level {LARGEST_LEVEL}, links glowing", game, display,
                            sound_pid)
        figures["play frame ms"] = own * 1000 / REFRESH_RATE
        figures["play % core"] = own * 100
        display.press(*first_piece_node(folder, LARGEST_LEVEL))
        display.move(WIDTH // 2 + 37, HEIGHT // 2 + 11)
        # The lift's sound plays and winds down in the sound server first, as on level 1.
        time.sleep(SOUND_SETTLE_SECONDS)
        own = measure_still(figures, f"level {LARGEST_LEVEL}, a piece carried", game, display,
                            sound_pid)
        figures["carried frame ms"] = own * 1000 / REFRESH_RATE
    finally:
        game.stop()
    run_to_ending(display, executable, ending_folder, extra_environment, sound_pid, figures)
    return figures, draws


def first_paint_alone(display, command, folder, extra_environment):
    """Exec to the first frame presented and to the first frame the X server shows, for one start of
    `command`, which is then ended."""
    watch = FirstPaintWatch(display.name, *PAINT_PATCH)
    started = Traced(command, folder, display.environment(extra_environment))
    try:
        first = started.event("frame-presented", 0)
        return {"first frame ms": first[1] - started.started,
                "first paint ms": first_paint(watch, started),
                "CPU to first frame ms": started.event("first-frame-cpu", 0)[1]}
    finally:
        watch.stop()
        started.stop()


def first_paint(watch, traced):
    shown = watch.wait(DEADLINE)
    if shown is None:
        raise HarnessError("the screen never changed where the first frame shows")
    return shown - traced.started


def linked_libraries(executable):
    """The shared libraries the executable names as needed, in its own order."""
    dynamic = subprocess.run(["readelf", "--dynamic", executable], capture_output=True, check=True,
                             text=True).stdout
    return [line.split("[", 1)[1].split("]", 1)[0] for line in dynamic.splitlines()
            if "(NEEDED)" in line]


def floor_shares(display, command, wakes=None):
    """(program, X server) shares of a core of a floor program, once it has shown its first
    frame and settled; with `wakes` (a list), its main thread's wake-ups per second go in it."""
    program = Traced(command, os.path.dirname(command[0]), display.environment())
    try:
        program.event("frame-presented", 0)
        time.sleep(SETTLE_SECONDS)
        own, _, server, _ = program.cpu_share(display.server.pid, None, wakes)
    finally:
        program.stop()
    return own, server


def run_patch_floor(display, patch_floor, figures):
    """The animated screens' floor: one 64 x 64 patch changed at every refresh with one
    XShmPutImage and a flush (no round trip, no answer asked for); the same program waking at
    every refresh without sending anything, what the wake-ups alone cost; and the patch shown from
    frames queued ahead through Present, what the X server spends to show queued frames at all."""
    own, server = floor_shares(display, [patch_floor, "--wake-only"])
    figures["60 Hz wake-ups alone, program % core"] = own * 100
    figures["60 Hz wake-ups alone, X server % core"] = server * 100
    own, server = floor_shares(
        display, [os.path.join(os.path.dirname(patch_floor), "quorvane_queued_floor")])
    figures["60 Hz queued frames, program % core"] = own * 100
    figures["60 Hz queued frames, X server % core"] = server * 100
    wakes = []
    own, server = floor_shares(display, [patch_floor], wakes)
    for screen in ANIMATED_SCREENS:
        figures[f"{screen} % core"] = (own + server) * 100
        figures[f"{screen}, game % core"] = own * 100
        figures[f"{screen}, X server % core"] = server * 100
        figures[f"{screen} wakes/s"] = wakes[0]


def run_floor(display, floor, picture, sprite, draws, libraries, sound_pid, patch_floor):
    figures = {}
    loaded = Traced([floor, picture], os.path.dirname(picture),
                    display.environment({"LD_PRELOAD": " ".join(libraries)}))
    try:
        loaded.event("frame-presented", 0)
        time.sleep(SETTLE_SECONDS)
        figures["RSS title MiB, floor with the game's libraries"] = resident_mib(loaded.process.pid)
    finally:
        loaded.stop()
    watch = FirstPaintWatch(display.name, *PAINT_PATCH)
    bare = Traced([floor, picture], os.path.dirname(picture), display.environment())
    try:
        first = bare.event("frame-presented", 0)
        figures["first frame ms"] = first[1] - bare.started
        figures["first paint ms"] = first_paint(watch, bare)
        time.sleep(SETTLE_SECONDS)
        figures["RSS title MiB"] = figures["RSS level MiB"] = resident_mib(bare.process.pid)
        wakes = []
        record_idle(figures, bare.cpu_share(display.server.pid, sound_pid, wakes))
        for screen in STILL_SCREENS:
            figures[f"{screen} % core"] = figures["idle title, with X and sound servers % core"]
            figures[f"{screen} wakes/s"] = wakes[0]
    finally:
        bare.stop()
    run_patch_floor(display, patch_floor, figures)
    drawing = Traced([floor, picture, sprite, str(max(draws - 1, 1))], os.path.dirname(picture),
                     display.environment())
    try:
        drawing.event("frame-presented", 0)
        time.sleep(SETTLE_SECONDS)
        own = drawing.cpu_share(display.server.pid)[0]
        figures["play frame ms"] = figures["carried frame ms"] = own * 1000 / REFRESH_RATE
        figures["play % core"] = own * 100
    finally:
        drawing.stop()
    return figures


def figure_names():
    """The table's rows, in order (the screens' names carry the glowing level's number)."""
    return ["first frame ms", "first paint ms", "CPU to first frame ms", "RSS title MiB",
            "idle title % core", "idle title, main thread % core",
            "idle title, X server % core", "idle title, sound server % core",
            "idle title, with X and sound servers % core",
            "RSS level MiB", "play frame ms", "play % core", "carried frame ms", "level set-up ms",
            *[f"{screen} {unit}" for screen in STILL_SCREENS for unit in ("% core", "wakes/s")],
            *[f"{screen}, {part} % core" for screen in ANIMATED_SCREENS
              for part in ("game", "X server")],
            "RSS title MiB, floor with the game's libraries"]


def spread(values):
    # Three decimals: a resting screen costs hundredths of a percent of a core.
    return f"{statistics.median(values):8.3f} [{min(values):.3f}-{max(values):.3f}]"


# Figures of the floor alone, printed after the table.
FLOOR_ONLY_FIGURES = ["60 Hz wake-ups alone, program % core", "60 Hz wake-ups alone, X server % core",
                      "60 Hz queued frames, program % core", "60 Hz queued frames, X server % core"]


def report(window_manager, game_runs, floor_runs):
    print(f"\n== window manager: {window_manager}; {WIDTH}x{HEIGHT}; {len(game_runs)} interleaved "
          "runs; median [lowest-highest]")
    print(f"{'figure':46} {'game':>24} {'floor':>24} {'ratio game/floor':>24}")
    for name in [figure for figure in figure_names() if figure in game_runs[0]]:
        game = [run[name] for run in game_runs]
        floor = [run[name] for run in floor_runs if name in run]
        ratios = [g / f for g, f in zip(game, floor) if f > 0]
        print(f"{name:46} {spread(game):>24} {spread(floor) if floor else '-':>24} "
              f"{spread(ratios) if ratios and len(ratios) == len(game) else '-':>24}")
    for name in FLOOR_ONLY_FIGURES:
        floor = [run[name] for run in floor_runs if name in run]
        if floor:
            print(f"{name:46} {'-':>24} {spread(floor):>24} {'-':>24}")


def report_without(window_manager, name, game_runs, plain_runs):
    print(f"\n== window manager: {window_manager}; without the speed-up '{name}' "
          f"(QUORVANE_SDL_PLAIN={name}); median [lowest-highest]")
    print(f"{'figure':46} {'with':>24} {'without':>24} {'ratio without/with':>24}")
    for figure in [name for name in figure_names()[:-1] if name in game_runs[0]]:
        with_it = [run[figure] for run in game_runs]
        without = [run[figure] for run in plain_runs]
        ratios = [w / g for g, w in zip(with_it, without) if g > 0]
        print(f"{figure:46} {spread(with_it):>24} {spread(without):>24} "
              f"{spread(ratios) if len(ratios) == len(with_it) else '-':>24}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--game", help="the game executable (default: BUILD/game/quorvane)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=MEASURE_SECONDS,
                        help="how long each CPU share is measured (default %(default)s)")
    parser.add_argument("--wm", default="none,openbox")
    parser.add_argument("--renderer", choices=("software", "accelerated"),
                        help="sets QUORVANE_RENDERER for the game")
    parser.add_argument("--audio", choices=("null", "pulse"), default="null",
                        help="the game's sound output: miniaudio's null device (the default), or a "
                        "private PulseAudio server with a silent output, as on a desktop")
    parser.add_argument("--first-paint", action="store_true",
                        help="measure only the first frame and the first paint (seconds per run)")
    parser.add_argument("--size", default=f"{WIDTH}x{HEIGHT}",
                        help="the display's size, WIDTHxHEIGHT (default %(default)s)")
    parser.add_argument("--glowing-level", type=int, default=LARGEST_LEVEL,
                        help="the level whose start glows, for the two animated screens (default "
                        "%(default)s, the one with the most pieces)")
    parser.add_argument("--without", default="",
                        help="speed-ups of the SDL backend to measure by switching each off in turn: "
                        + ", ".join(SPEED_UPS) + " (separated by commas)")
    arguments = parser.parse_args()
    globals()["MEASURE_SECONDS"] = arguments.seconds
    globals().update(LARGEST_LEVEL=arguments.glowing_level,
                     STILL_SCREENS=still_screens(arguments.glowing_level),
                     ANIMATED_SCREENS=animated_screens(arguments.glowing_level))
    width, height = (int(part) for part in arguments.size.split("x"))
    globals().update(WIDTH=width, HEIGHT=height, PAINT_PATCH=(width // 4, height // 4))
    speed_ups = [name for name in arguments.without.split(",") if name]
    for name in speed_ups:
        if name not in SPEED_UPS:
            sys.exit(f"frame_harness: no speed-up named {name}")
    game_folder = os.path.join(arguments.build, "game")
    executable = os.path.abspath(arguments.game or os.path.join(game_folder, "quorvane"))
    floor = os.path.join(arguments.build, "bench", "quorvane_floor")
    patch_floor = os.path.join(arguments.build, "bench", "quorvane_patch_floor")
    extra = {"QUORVANE_RENDERER": arguments.renderer} if arguments.renderer else {}
    centres = os.path.join(arguments.build, "tools", "quorvane_node_centres")
    os.environ["QUORVANE_NODE_CENTRES"] = centres
    tools = ("Xvfb", "xdotool", "xprop", "convert", "readelf", executable, floor, patch_floor,
             os.path.join(arguments.build, "bench", "quorvane_queued_floor"), centres)
    if arguments.audio == "pulse":
        tools += ("pulseaudio", "pactl")
    for tool in tools:
        if not shutil.which(tool):
            sys.exit(f"frame_harness: {tool} is missing")
    work = tempfile.mkdtemp(prefix="quorvane-harness-")
    sound_server = None
    try:
        if arguments.audio == "pulse":
            sound_server = SoundServer(os.path.join(work, "pulse"))
            sound_server.wait_ready()
            extra.update({"QUORVANE_AUDIO": None, "PULSE_SERVER": f"unix:{sound_server.socket}",
                          "HOME": sound_server.folder,
                          "XDG_RUNTIME_DIR": f"{sound_server.folder}/runtime"})
        folder = make_game_folder(work, game_folder)
        ending_folder = make_ending_folder(work, game_folder)
        picture = os.path.join(work, "picture.bmp")
        sprite = os.path.join(work, "sprite.bmp")
        subprocess.run(["convert", os.path.join(game_folder, "images", "1.jpg"), "-type",
                        "TrueColor", f"BMP3:{picture}"], check=True)
        shutil.copy(os.path.join(game_folder, "images", "pieceN.bmp"), sprite)
        renderer = f" with QUORVANE_RENDERER={arguments.renderer}" if arguments.renderer else ""
        libraries = linked_libraries(executable)
        print(f"game {executable}{renderer}, sound output {arguments.audio}")
        for window_manager in arguments.wm.split(","):
            game_runs, floor_runs = [], []
            plain_runs = {name: [] for name in speed_ups}
            with Display(window_manager) as display:
                for run in range(arguments.runs if arguments.first_paint else 0):
                    # The starting order turns by one each run, so that no variant always follows
                    # the same one (the first start after another program's end runs slower).
                    starts = [(game_runs, [executable], folder, extra)]
                    starts += [(plain_runs[name], [executable], folder,
                                dict(extra, QUORVANE_SDL_PLAIN=name)) for name in speed_ups]
                    starts.append((floor_runs, [floor, picture], work, {}))
                    turn = run % len(starts)
                    for runs, command, cwd, environment in starts[turn:] + starts[:turn]:
                        runs.append(first_paint_alone(display, command, cwd, environment))
                    print(f"  {window_manager} run {run + 1}: game first paint "
                          f"{game_runs[-1]['first paint ms']:.0f} ms, floor "
                          f"{floor_runs[-1]['first paint ms']:.0f} ms", file=sys.stderr)
                for run in range(0 if arguments.first_paint else arguments.runs):
                    sound_pid = sound_server.process.pid if sound_server else None
                    figures, draws = run_game(display, executable, folder, ending_folder, extra,
                                              sound_pid)
                    game_runs.append(figures)
                    for name in speed_ups:
                        plain = dict(extra, QUORVANE_SDL_PLAIN=name)
                        plain_runs[name].append(run_game(display, executable, folder,
                                                         ending_folder, plain, sound_pid)[0])
                    floor_runs.append(run_floor(display, floor, picture, sprite, draws,
                                                libraries, sound_pid, patch_floor))
                    print(f"  {window_manager} run {run + 1}: game first paint "
                          f"{figures['first paint ms']:.0f} ms, floor "
                          f"{floor_runs[-1]['first paint ms']:.0f} ms, frame draws {draws}",
                          file=sys.stderr)
            report(window_manager, game_runs, floor_runs)
            for name in speed_ups:
                report_without(window_manager, name, game_runs, plain_runs[name])
    finally:
        if sound_server:
            sound_server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
