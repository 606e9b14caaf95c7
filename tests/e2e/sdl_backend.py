"""sdl_backend.py: checks the SDL backend's frame drawing, input and renderer choice on Xvfb, through
sdl_backend_probe.

Usage: sdl_backend.py PROBE_EXECUTABLE [software|accelerated]
Without a second argument the probe chooses its renderer itself, which on Xvfb (no GPU) must be SDL's
software renderer; with one, QUORVANE_RENDERER forces that renderer.
"""

import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import Session, check, run_scenario, wait_until  # noqa: E402

BACKGROUND = (40, 80, 120)
SPRITE_COLOUR = (200, 100, 50)
SPRITE_SIZE = 64  # left half black (transparent), right half SPRITE_COLOUR


class ProbeOutput:
    """Collects the probe's printed lines as they come."""

    def __init__(self, process):
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, args=(process.stdout,), daemon=True).start()

    def read(self, stream):
        for line in stream:
            with self.lock:
                self.lines.append(line.decode().strip())

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def wait_for(self, predicate, what, deadline=8):
        try:
            return wait_until(lambda: predicate(self.snapshot()), what, deadline=deadline)
        except Exception as failure:
            raise type(failure)(f"{failure}; the probe printed {self.snapshot()[-12:]}")


def write_sprite(path):
    half = SPRITE_SIZE // 2
    subprocess.run(["convert", "-size", f"{half}x{SPRITE_SIZE}", "xc:black", "-size",
                    f"{half}x{SPRITE_SIZE}", "xc:rgb(%d,%d,%d)" % SPRITE_COLOUR, "+append",
                    "-type", "TrueColor", f"BMP3:{path}"], check=True)


def blend(old, new, alpha):
    return tuple((o * (255 - alpha) + n * alpha) // 255 for o, n in zip(old, new))


def expected_frame():
    """Pixels in the black half and in the coloured half of each of the three sprite draws."""
    black_x, colour_x = 10, SPRITE_SIZE - 10
    return {
        (100 + black_x, 120): (0, 0, 0),  # opaque: black stays black
        (100 + colour_x, 120): SPRITE_COLOUR,
        (300 + black_x, 120): BACKGROUND,  # blended: black is left out
        (300 + colour_x, 120): SPRITE_COLOUR,
        (500 + black_x, 120): BACKGROUND,
        (500 + colour_x, 120): blend(BACKGROUND, SPRITE_COLOUR, 128),
        (900, 500): BACKGROUND,
    }


def button_lines(lines):
    return [line for line in lines if line in ("press", "release")]


# What the probe must report for each way of choosing: the renderer's name and the start-up line.
EXPECTED_RENDERER = {
    None: ("renderer software", "software renderer (software): the X server offers no DRI3"),
    "software": ("renderer software", "software renderer (software): QUORVANE_RENDERER=software"),
    "accelerated": ("renderer opengl",
                    "accelerated renderer (opengl): QUORVANE_RENDERER=accelerated"),
}


def check_renderer(output, stderr_path, forced):
    output.wait_for(lambda lines: any(line.startswith("renderer") for line in lines),
                    "the renderer's name")
    renderer = [line for line in output.snapshot() if line.startswith("renderer")][0]
    expected_name, expected_line = EXPECTED_RENDERER[forced]
    # Xvfb has no GPU: OpenGL there is a CPU rasteriser, dearer than SDL's own renderer.
    check(renderer == expected_name, f"{renderer} on Xvfb, expected {expected_name}")
    with open(stderr_path, "rb") as file:
        said = [line for line in file.read().decode(errors="replace").splitlines()
                if "renderer" in line]
    check(len(said) == 1 and expected_line in said[0],
          f"expected one start-up line containing {expected_line!r}, got {said}")


def scenario(arguments):
    check(len(arguments) in (1, 2), __doc__)
    forced = arguments[1] if len(arguments) == 2 else None
    check(forced in EXPECTED_RENDERER, __doc__)
    with Session(1920, 1080) as session:
        folder = session.make_game_folder()
        write_sprite(os.path.join(folder, "sprite.bmp"))
        environment = session.environment()
        environment.pop("QUORVANE_RENDERER", None)
        if forced:
            environment["QUORVANE_RENDERER"] = forced
        stderr_path = os.path.join(session.work_folder, "probe.stderr")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen([os.path.abspath(arguments[0])], cwd=folder,
                                       env=environment, stdout=subprocess.PIPE, stderr=stderr)
        try:
            output = ProbeOutput(process)
            check_renderer(output, stderr_path, forced)

            # Blending on the GPU may round differently from the exact CPU formula by a step.
            session.wait_for_pixels(expected_frame(), tolerance=2)

            session.move_pointer(123, 45)
            output.wait_for(lambda lines: "pointer 123 45" in lines, "the pointer at (123, 45)")
            session.move_pointer(1919, 1079)
            output.wait_for(lambda lines: "pointer 1919 1079" in lines, "the pointer in the corner")

            session.click()
            output.wait_for(lambda lines: len(button_lines(lines)) >= 2, "a click's two events")
            # A double-click's second press is no plain press: only its release shows. Made far from
            # the first click, so that SDL does not count it as that click's follow-up.
            session.move_pointer(700, 600)
            session.click(repeat=2)
            output.wait_for(lambda lines: len(button_lines(lines)) >= 5, "a double-click's events")
            events = button_lines(output.snapshot())
            check(events == ["press", "release", "press", "release", "release"],
                  f"button events {events}")

            session.hold_key("Escape")
            code = process.wait(timeout=10)
            session.release_key("Escape")
            check(code == 0, f"exit code {code} after Escape")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    run_scenario(scenario)
