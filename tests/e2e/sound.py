"""sound.py: the real game's sounds, heard through a PulseAudio server with a silent output.

Usage: sound.py EXECUTABLE GAME_FOLDER WIDTHxHEIGHT
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
Starts a private PulseAudio server whose only output is a null sink, records that sink's monitor
while the game runs with its real audio output, lifts and puts down a piece to form level 1 (a tap
and the chime) and lifts a piece on level 2 (a tap). The recording must hold exactly these three
sounds, each starting as long after the one before as the clicks were apart, with the tap's pitch
at its playback rate of 12000 samples per second (file rate 16000) and the chime at its own rate.
The game must have no output stream on the server while nothing is heard: on the title, and a
moment after each sound has ended; the last tap is played after the stream was closed.
"""

import math
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, Session, check, end_process, read_progress,  # noqa: E402
                         run_scenario, wait_until)
from play_through import LEVELS, Board, body_probe, make_folder  # noqa: E402

RATE = 48000  # the null sink's rate and the recording's
WINDOW = RATE // 200  # 5 ms of samples per loudness step
LOUD = 50  # RMS on the 16-bit scale above which a window counts as sound (between sounds: 0)
QUIET_GAP = 20  # windows of quiet (100 ms) that separate two sounds
CLICK_TOLERANCE = 0.3  # seconds: a frame or two, the pointer tool and the server's scheduling
TAP_PITCH = 620.0 * 12000 / 16000  # the tap's body tone played at 12000 of its 16000 samples/s
CHIME_TOP = 1046.5  # the chime's last and loudest bell, at the chime's own rate
TOOLS = ("pulseaudio", "pactl", "parec", "pacat")


class SoundServer:
    """A PulseAudio server of our own: a null sink, a socket in the work folder, no other modules."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(f"{folder}/runtime", exist_ok=True)
        self.socket = f"{folder}/native"
        with open(f"{folder}/server.pa", "w") as config:
            config.write(f"load-module module-null-sink sink_name=quorvane_test rate={RATE}\n"
                         f"load-module module-native-protocol-unix auth-anonymous=1 "
                         f"socket={self.socket}\n"
                         "set-default-sink quorvane_test\n")
        self.log = open(f"{folder}/server.log", "wb")
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
             "--use-pid-file=no", "--disable-shm=yes", "-F", f"{folder}/server.pa",
             "--log-target=stderr"],
            env=self.environment(), stdout=self.log, stderr=self.log)

    def environment(self):
        """Variables that point a client (or the server itself) at this server alone."""
        environment = dict(os.environ, HOME=self.folder, PULSE_RUNTIME_PATH=f"{self.folder}/runtime",
                           XDG_RUNTIME_DIR=f"{self.folder}/runtime",
                           PULSE_SERVER=f"unix:{self.socket}")
        environment.pop("PULSE_COOKIE", None)
        return environment

    def wait_ready(self):
        def probe():
            check(self.process.poll() is None, f"the sound server ended: {self.server_log()}")
            return subprocess.run(["pactl", "info"], env=self.environment(),
                                  capture_output=True, timeout=30).returncode == 0
        wait_until(probe, "the sound server to accept clients")

    def server_log(self):
        with open(f"{self.folder}/server.log", "rb") as log:
            return log.read().decode(errors="replace")[-2000:]

    def has_stream(self, binary):
        """True when the program named `binary` has an output stream on the server."""
        listing = subprocess.run(["pactl", "list", "sink-inputs"], env=self.environment(),
                                 capture_output=True, text=True, timeout=30).stdout
        return any(f'application.process.binary = "{binary}"' in block
                   for block in listing.split("Sink Input #")[1:])

    def stop(self):
        end_process(self.process)
        self.log.close()


def loudness(samples):
    """RMS of every 5 ms window."""
    levels = []
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        chunk = samples[start:start + WINDOW]
        levels.append(math.sqrt(sum(value * value for value in chunk) / WINDOW))
    return levels


def sounds_in(levels):
    """(first, last) loud window of each sound; sounds are apart by at least QUIET_GAP windows."""
    found = []
    for index, level in enumerate(levels):
        if level < LOUD:
            continue
        if found and index - found[-1][1] <= QUIET_GAP:
            found[-1][1] = index
        else:
            found.append([index, index])
    return [tuple(sound) for sound in found]


def power_at(samples, frequency):
    """Goertzel: the power of one frequency over the samples."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    previous = before = 0.0
    for value in samples:
        previous, before = value + coefficient * previous - before, previous
    return previous * previous + before * before - coefficient * previous * before


def strongest(samples, low, high, step):
    """The frequency from low to high (in steps) with the most power in the samples."""
    candidates = [low + step * k for k in range(int((high - low) / step) + 1)]
    return max(candidates, key=lambda frequency: power_at(samples, frequency))


def seconds(window):
    return window * WINDOW / RATE


def level_ready(session, folder, board, level):
    row, (first, _, _) = LEVELS[level]
    session.wait_for_pixels(dict([body_probe(folder, board, first, row, "pieceN.bmp")]), 6)


def sound(session, executable, built_game_folder):
    folder = make_folder(session, built_game_folder)
    shutil.copytree(f"{built_game_folder}/sfx", f"{folder}/sfx", dirs_exist_ok=True)
    server = SoundServer(f"{session.work_folder}/pulse")
    recorder = silence = None
    try:
        server.wait_ready()
        # A null sink renders, and its monitor records, only while some stream plays into it;
        # without this silent stream the quiet between sounds would be missing from the recording.
        silence = subprocess.Popen(
            ["pacat", "--playback", "--device=quorvane_test", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=20", "--raw", "/dev/zero"],
            env=server.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        recording = f"{session.work_folder}/monitor.raw"
        with open(recording, "wb") as output:
            recorder = subprocess.Popen(
                ["parec", "--device=quorvane_test.monitor", "--format=s16le", f"--rate={RATE}",
                 "--channels=1", "--latency-msec=20", "--raw"],
                env=server.environment(), stdout=output, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.getsize(recording) >= RATE * 2 // 10,
                   "the recording of the silent output to run")
        game_environment = {"QUORVANE_AUDIO": None, "PULSE_SERVER": f"unix:{server.socket}",
                            "HOME": server.folder, "XDG_RUNTIME_DIR": f"{server.folder}/runtime"}
        game = session.start_on_title(executable, folder, game_environment)
        binary = os.path.basename(executable)
        # The output is opened only to play a sound and closed after a rest: none on the title.
        wait_until(lambda: not server.has_stream(binary), "the game to have no stream on the title")
        board = Board(session.width, session.height)
        session.press_at(*session.entry_point(CONTINUE_TOP))

        level_ready(session, folder, board, 1)
        row, (_, middle, last) = LEVELS[1]
        lifted = session.press_at(*board.node(last, row))
        formed = session.press_at(*board.node(middle, row))
        wait_until(lambda: read_progress(folder) == 2, "level 2 to begin")
        level_ready(session, folder, board, 2)
        wait_until(lambda: not server.has_stream(binary),
                   "the game's stream to close after the chime")
        row, (_, _, last) = LEVELS[2]
        lifted_again = session.press_at(*board.node(last, row))
        # The last tap plays out: a second more of the recording (two bytes a sample).
        recorded = os.path.getsize(recording)
        wait_until(lambda: os.path.getsize(recording) >= recorded + RATE * 2,
                   "a second more of the recording")
        wait_until(lambda: not server.has_stream(binary), "the game's stream to close after the tap")
        code = session.end_with_escape(game)
        check(code == 0, f"exit code {code} after Escape; stderr: {game.error_output()}")
    finally:
        for helper in (recorder, silence):
            if helper:
                helper.terminate()
                helper.wait(timeout=10)
        server.stop()

    with open(recording, "rb") as file:
        data = file.read()
    samples = struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])
    levels = loudness(samples)
    heard = sounds_in(levels)
    report = [f"{seconds(first):.3f}-{seconds(last):.3f} s peak RMS {max(levels[first:last + 1]):.0f}"
              for first, last in heard]
    check(len(heard) == 3, f"expected a tap, a tap with the chime, and a tap; heard {report}")
    (tap, _), (chime, _), (tap_again, _) = heard
    for what, audio_gap, click_gap in (
            ("the put-down after the lift", seconds(chime - tap), formed - lifted),
            ("the next lift after the put-down", seconds(tap_again - chime), lifted_again - formed)):
        check(abs(audio_gap - click_gap) <= CLICK_TOLERANCE,
              f"{what} sounded {audio_gap:.3f} s later, the clicks were {click_gap:.3f} s apart")

    def span(window, start, length):
        first = window * WINDOW + int(start * RATE)
        return samples[first:first + int(length * RATE)]
    for onset in (tap, tap_again):
        pitch = strongest(span(onset, 0.01, 0.1), 380.0, 720.0, 2.0)
        check(abs(pitch - TAP_PITCH) <= 8, f"tap at {pitch:.0f} Hz, expected {TAP_PITCH:.0f} Hz")
    # The top bell begins 0.33 s into the chime, once the put-down's tap has died away.
    top = strongest(span(chime, 0.4, 0.5), 900.0, 1200.0, 1.0)
    check(abs(top - CHIME_TOP) <= 4, f"the chime's top bell at {top:.0f} Hz, expected {CHIME_TOP}")
    print("heard: " + "; ".join(report) + f"; top bell {top:.0f} Hz; sound gaps "
          f"{seconds(chime - tap):.3f} s and {seconds(tap_again - chime):.3f} s for clicks "
          f"{formed - lifted:.3f} s and {lifted_again - formed:.3f} s apart")


def main(arguments):
    check(len(arguments) == 3, __doc__)
    executable, built_game_folder, size = arguments
    width, height = (int(part) for part in size.split("x"))
    with Session(width, height) as session:
        sound(session, executable, built_game_folder)


if __name__ == "__main__":
    run_scenario(main, TOOLS)
