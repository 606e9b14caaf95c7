"""pointer_following.py: the SDL backend's pointer position stays exact while the display server is
asked for it only after something may have moved it, through sdl_backend_probe.

Usage: pointer_following.py PROBE_EXECUTABLE none|openbox|gone
Runs the probe on Xvfb with no window manager, under openbox, or where a window manager has ended
and left its check window's name on the root window ("gone"). The probe's window must cover the
display, and ask for the full-screen state only where a window manager runs to grant it. Then it
moves the pointer while the
probe's window has the focus and its grab; while another window has the focus, over that window and
back over the probe's; while another client holds the pointer grabbed, so that the probe's window is
told nothing of the moves but the grab's start; and once the grab and the focus are back. After each
move the probe must report the new position, however long the pointer had been still before.
"""

import ctypes
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (DEFAULT_DEADLINE, ScenarioFailure, Session, check,  # noqa: E402
                         run_scenario, wait_until)
from sdl_backend import ProbeOutput  # noqa: E402

GRAB_SUCCESS = 0
XA_WINDOW = 33
PROP_MODE_REPLACE = 0
GRAB_MODE_ASYNC = 1
CURRENT_TIME = 0
# Long enough for many frames to pass with the pointer still, so that a moved pointer is found by
# the probe's tracking of events and not by a query it made anyway.
STILL_SECONDS = 0.3


class PointerGrab:
    """Another client's grab of the pointer on the root window, as a window manager or a screenshot
    tool takes it: the pointer's events go to that client alone while it lasts."""

    def __init__(self, display_name):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                           ctypes.c_uint, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.xlib.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        check(self.display, f"cannot open display {display_name}")

    def __enter__(self):
        root = self.xlib.XDefaultRootWindow(self.display)
        status = self.xlib.XGrabPointer(self.display, root, 0, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC,
                                        0, 0, CURRENT_TIME)
        self.xlib.XSync(self.display, 0)
        check(status == GRAB_SUCCESS, f"the other client's pointer grab failed with status {status}")
        return self

    def __exit__(self, *exception):
        self.xlib.XUngrabPointer(self.display, CURRENT_TIME)
        self.xlib.XSync(self.display, 0)
        self.xlib.XCloseDisplay(self.display)
        return False


def leave_a_gone_window_manager(session):
    """Names a window that no longer exists as the window manager's check window, as a window
    manager that was killed leaves it."""
    window = subprocess.Popen(["xmessage", "-geometry", "100x50+0+0", "check window"],
                              env=session.environment(), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    check_window = int(visible_window(session, "--class", "Xmessage"))
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(session.display.encode())
    check(display, f"cannot open display {session.display}")
    named = ctypes.c_ulong(check_window)  # format 32 properties are longs to Xlib
    xlib.XChangeProperty(display, xlib.XDefaultRootWindow(display),
                         xlib.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 0), XA_WINDOW, 32,
                         PROP_MODE_REPLACE, ctypes.byref(named), 1)
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)
    window.kill()
    window.wait()
    wait_until(lambda: not session.run(["xdotool", "search", "--class", "Xmessage"],
                                       allow_failure=True).split(), "the check window to be gone")


def start_window_manager(session, name):
    if name == "none":
        return None
    if name == "gone":
        leave_a_gone_window_manager(session)
        return None
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=session.environment(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until(lambda: "window id" in session.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                  allow_failure=True), "openbox to manage the screen")
    return manager


def visible_window(session, search, value):
    found = wait_until(lambda: session.run(["xdotool", "search", "--onlyvisible", search, value],
                                           allow_failure=True).split(),
                       f"a visible window of {search} {value}")
    return found[0]


def focus(session, window):
    # windowactivate asks the window manager where one runs; windowfocus sets the focus directly.
    session.run(["xdotool", "windowactivate", "--sync", window], allow_failure=True)
    session.run(["xdotool", "windowfocus", "--sync", window])


def follows(session, output, x, y, what):
    time.sleep(STILL_SECONDS)
    session.move_pointer(x, y)
    output.wait_for(lambda lines: f"pointer {x} {y}" in lines, f"the pointer at ({x}, {y}) {what}",
                    DEFAULT_DEADLINE)


def geometry_problem(session, window):
    """How the probe's window fails to cover the display, or "" when it covers it."""
    geometry = session.run(["xwininfo", "-id", window])
    for line in ("Absolute upper-left X:  0", "Absolute upper-left Y:  0", "Width: 1920",
                 "Height: 1080"):
        if line not in geometry:
            return f"the probe's window does not cover the display: {geometry.strip()}"
    return ""


def covers_the_display(session, window, output, manager):
    problems = []
    try:
        wait_until(lambda: not problems.append(geometry_problem(session, window))
                   and problems[-1] == "", "the probe's window to cover the display")
    except ScenarioFailure as failure:
        raise ScenarioFailure(f"{failure}: {problems[-1]}") from failure
    # Without a window manager to grant it, asking for the full-screen state only costs a wait.
    expected = "full-screen asked" if manager == "openbox" else "full-screen not asked"
    check(expected in output.lines, f"with window manager setting {manager}, expected "
          f"\"{expected}\" from the probe; it said {output.lines[:4]}")
    # The window opens a row taller than the display under a window manager, which then makes it
    # full-screen: the screen is the display's size all the same, and the state is granted.
    check("screen 1920x1080" in output.lines,
          f"the probe opened its screen with another size than the display's: {output.lines[:4]}")
    if manager == "openbox":
        state = session.run(["xprop", "-id", window, "_NET_WM_STATE"])
        check("_NET_WM_STATE_FULLSCREEN" in state,
              f"openbox did not make the probe's window full-screen: {state.strip()}")


def stays_shown(session, window):
    """A full-screen desktop window that loses the focus stays on the screen (SDL minimises only a
    window that changed the display's mode)."""
    time.sleep(STILL_SECONDS)
    state = session.run(["xwininfo", "-id", window])
    check("IsViewable" in state, f"the probe's window left the screen with the focus: {state.strip()}")


def probe_state(session, process):
    """Where a probe that is still running may be held up: the kernel wait and system call of each
    of its threads, and the map state of its window, or that it has none yet."""
    threads = []
    try:
        for thread in sorted(os.listdir(f"/proc/{process.pid}/task")):
            with open(f"/proc/{process.pid}/task/{thread}/wchan") as wait, \
                    open(f"/proc/{process.pid}/task/{thread}/syscall") as call:
                number = call.read().split()[0]
                threads.append(f"{wait.read().strip() or '-'} (system call {number})")
    except (OSError, IndexError):
        return "the probe has ended"
    window = session.run(["xwininfo", "-name", "Quorvane backend probe"], allow_failure=True)
    state = next((line.strip() for line in window.splitlines() if "Map State" in line),
                 "no window yet")
    return f"its threads wait in {threads}; its window: {state}"


def scenario(arguments):
    check(len(arguments) == 2 and arguments[1] in ("none", "openbox", "gone"), __doc__)
    with Session(1920, 1080) as session:
        manager = start_window_manager(session, arguments[1])
        folder = session.make_game_folder()
        stderr_path = os.path.join(session.work_folder, "probe.stderr")
        with open(stderr_path, "wb") as stderr:
            process = subprocess.Popen([os.path.abspath(arguments[0])], cwd=folder,
                                       env=session.environment(), stdout=subprocess.PIPE,
                                       stderr=stderr)
        other = None
        try:
            output = ProbeOutput(process)
            # Under a window manager on a loaded machine, mapping the window and taking the pointer
            # grab can take seconds.
            output.wait_for(lambda lines: any(line.startswith("renderer") for line in lines),
                            "the probe's first frame", DEFAULT_DEADLINE)
            probe_window = visible_window(session, "--name", "Quorvane backend probe")
            covers_the_display(session, probe_window, output, arguments[1])
            follows(session, output, 123, 45, "with the focus")
            follows(session, output, 1500, 900, "with the focus, after standing still")

            other = subprocess.Popen(["xmessage", "-geometry", "300x100+0+0", "another window"],
                                     env=session.environment(), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            focus(session, visible_window(session, "--class", "Xmessage"))
            stays_shown(session, probe_window)
            follows(session, output, 20, 20, "over the other window")
            follows(session, output, 800, 600, "back over the probe without the focus")
            with PointerGrab(session.display):
                follows(session, output, 900, 650, "while another client grabs the pointer")
                follows(session, output, 901, 651, "by one pixel while the grab lasts")
            follows(session, output, 1000, 700, "once the grab is over")

            focus(session, probe_window)
            follows(session, output, 1919, 1079, "with the focus back")

            session.hold_key("Escape")
            code = process.wait(timeout=10)
            session.release_key("Escape")
            check(code == 0, f"exit code {code} after Escape")
        except ScenarioFailure as failure:
            with open(stderr_path, "rb") as file:
                said = file.read().decode(errors="replace")[-1500:]
            running = process.poll() is None
            raise ScenarioFailure(f"{failure}; the probe's exit code {process.poll()}, its "
                                  f"standard error: {said!r}"
                                  f"{'; ' + probe_state(session, process) if running else ''}"
                                  ) from failure
        finally:
            for helper in (other, manager):
                if helper and helper.poll() is None:
                    helper.kill()
                    helper.wait()
            if process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    run_scenario(scenario, extra_tools=("xmessage", "xprop", "xwininfo", "openbox"))
