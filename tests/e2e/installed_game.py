"""installed_game.py: the game installed into a temporary prefix and started through its launcher.

Usage: installed_game.py CMAKE BUILD_DIR SCENARIO WIDTHxHEIGHT
with QUORVANE_NODE_CENTRES naming the built quorvane_node_centres tool (ctest sets it).
Scenarios:
  play     install, check the installed files, make the prefix read-only, start the launcher with
           HOME in a temporary folder, form level 1 with the mouse and press Escape: the progress
           file lies in the player's folder and nothing changed under the prefix
  prepare  the launcher's game folder, with no display (the game then exits at once): links to the
           installed data, an upgrade with one more level, an uninstall, an existing progress file,
           XDG_DATA_HOME, several launches at once, and the editor's launcher
  edit     install, make the prefix read-only, make a level with the mouse in the editor started
           through its launcher: it is saved in the player's folder as a file of the player's own,
           which a later start of the game keeps, and nothing changed under the prefix
  command-line
           both launchers with the table of command lines below: what each prints, its exit
           status, and that none of them prepares a game folder or opens a window
  links    the launcher in a player's folder with links and files of the player's own, a levels/
           link that leads out of the folder and a planted link where its lock used to be; links
           planted at the names the launcher once made its links under, leading out of the folder
           (nothing outside changes); a player's folder inside the installed data, a file above or
           as the folder and levels/ as a file, each refused with one line
"""

import os
import shutil
import stat
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CONTINUE_TOP, ScenarioFailure, check, read_progress,  # noqa: E402
                         run_scenario_table, wait_until)
from editor_round_trip import make_level  # noqa: E402
from play_through import Board, body_probe  # noqa: E402

ICON_SIZES = (16, 32, 48, 64, 128, 256)
# The installed programs, each with its launcher in bin/ and its menu entry.
PROGRAMS = ("quorvane", "quorvane-editor")
NO_DISPLAY_EXIT = 1  # the game's own exit code without a display


def install(cmake, build_dir, prefix):
    result = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                            capture_output=True, timeout=120)
    check(result.returncode == 0, f"cmake --install failed: {result.stderr.decode().strip()}")


def files_under(root):
    """Every file and link under root, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


# The pictures the build draws with the game itself for the software centres.
SCREENSHOTS = ("title.png", "level.png", "carried-piece.png", "formed-level.png", "editor.png")


def expected_install(build_dir, launcher_folder="bin"):
    """The installed file list: the built game folder's data, the launchers (in bin/, or games/
    under /usr), executables, menu entries, manual pages and documents."""
    game_folder = os.path.join(build_dir, "game")
    data = {f"share/quorvane/images/{name}" for name in os.listdir(f"{game_folder}/images")}
    data |= {f"share/quorvane/sfx/{name}" for name in ("1.wav", "2.wav")}
    data |= {f"share/quorvane/levels/{name}" for name in os.listdir(f"{game_folder}/levels")
             if name.startswith("puzzle_")}
    data |= {f"share/icons/hicolor/{size}x{size}/apps/quorvane.png" for size in ICON_SIZES}
    data |= {f"share/quorvane/screenshots/{name}" for name in SCREENSHOTS}
    programs = {f"{folder}/{program}" for folder in (launcher_folder, "libexec/quorvane")
                for program in PROGRAMS}
    menu = {f"share/applications/{program}.desktop" for program in PROGRAMS}
    manual = {f"share/man/man6/{program}.6.gz" for program in PROGRAMS}
    documents = {f"share/doc/quorvane/{name}" for name in ("copyright", "changelog.gz")}
    return (data | programs | menu | manual | documents
            | {"share/metainfo/org.quorvane.quorvane.metainfo.xml"})


def alpha_plane(path):
    """Width, height and the 8-bit alpha of every pixel, decoded by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, timeout=60)
    check(size.returncode == 0, f"{path} is not a picture: {size.stderr.decode().strip()}")
    width, height = (int(part) for part in size.stdout.split())
    alpha = subprocess.run(["convert", path, "-alpha", "extract", "-depth", "8", "gray:-"],
                           capture_output=True, timeout=60).stdout
    check(len(alpha) == width * height, f"{path}: no alpha plane")
    return width, height, alpha


def check_icons(prefix):
    for size in ICON_SIZES:
        path = f"{prefix}/share/icons/hicolor/{size}x{size}/apps/quorvane.png"
        width, height, alpha = alpha_plane(path)
        check((width, height) == (size, size), f"{path} is {width}x{height}")
        middle = alpha[(size // 2) * size + size // 2]
        check(alpha[0] == 0 and alpha[-1] == 0 and middle == 255,
              f"{path}: corners {alpha[0]}, {alpha[-1]} and middle {middle}, expected 0, 0, 255")


def snapshot(root):
    """Mode, size and modification time of everything under root, root included."""
    entries = {}
    for folder, folders, names in os.walk(root):
        for name in [""] + folders + names:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            entries[os.path.relpath(path, root)] = (status.st_mode, status.st_size,
                                                    status.st_mtime_ns)
    return entries


def make_read_only(root):
    for folder, _, names in os.walk(root):
        for path in [folder] + [os.path.join(folder, name) for name in names]:
            mode = os.lstat(path).st_mode
            if not stat.S_ISLNK(mode):
                os.chmod(path, mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))


def make_writable(root):
    for folder, _, _ in os.walk(root):
        os.chmod(folder, os.stat(folder).st_mode | stat.S_IWUSR)


def level_pieces(path):
    """(node cells, piece records) of a level file: cells as (column, row), records as
    (column, row, mask)."""
    with open(path, "rb") as file:
        data = file.read()
    nodes = [(index // 10, index % 10) for index in range(150) if data[index] == 1]
    records = [tuple(data[151 + 3 * k:154 + 3 * k]) for k in range(data[150])]
    return nodes, records


def form_first_level(session, prefix, board):
    """Forms the shipped first level, two pieces on two nodes standing in each other's places: lifts
    the last piece, puts it down on the first (which hands over the first piece) and puts that down
    on the node the last one left."""
    data = f"{prefix}/share/quorvane"
    nodes, records = level_pieces(f"{data}/levels/puzzle_1")
    check(len(records) == 2 and len(nodes) == 2,
          f"level 1 should be two pieces on two nodes, found {records} on {nodes}")
    (first_column, first_row, _), (last_column, last_row, _) = records
    session.wait_for_pixels(dict([body_probe(data, board, first_column, first_row, "pieceN.bmp")]),
                            6)
    session.press_at(*board.node(last_column, last_row))
    session.press_at(*board.node(first_column, first_row))
    session.press_at(*board.node(last_column, last_row))
    lit = dict([body_probe(data, board, first_column, first_row, "pieceB.bmp"),
                body_probe(data, board, last_column, last_row, "pieceB.bmp")])
    session.wait_for_pixels(lit, 6)


def desktop_exec(entry):
    with open(entry, encoding="utf-8") as file:
        lines = [line for line in file.read().splitlines() if line.startswith("Exec=")]
    check(len(lines) == 1, f"{entry} has {len(lines)} Exec keys")
    return lines[0].removeprefix("Exec=")


def check_second_start(session, launcher, environment, folder):
    """A second start while the game runs: no window, nothing written, a message, exit 0."""
    before = snapshot(folder)
    environment = dict(session.environment(), **environment)
    environment.pop("XDG_DATA_HOME", None)
    second = subprocess.run([launcher], env=environment, capture_output=True, timeout=60)
    message = second.stderr.decode().strip()
    check(second.returncode == 0 and message == "quorvane: a game is already running in this folder",
          f"a second start ended with {second.returncode}, saying {message!r}")
    windows = session.run(["xdotool", "search", "--name", "^Quorvane$"]).split()
    check(len(windows) == 1, f"{len(windows)} game windows after a second start")
    after = snapshot(folder)
    changed = sorted(name for name in set(before) | set(after) if before.get(name) != after.get(name))
    check(not changed, f"a second start changed {changed} in the player's folder")


def play(session, cmake, build_dir):
    prefix = os.path.join(session.work_folder, "installed game")
    install(cmake, build_dir, prefix)
    installed = files_under(prefix)
    expected = expected_install(build_dir)
    check(installed == expected, f"installed files differ: missing {sorted(expected - installed)}, "
                                 f"extra {sorted(installed - expected)}")
    check_icons(prefix)
    for program in PROGRAMS:
        entry = f"{prefix}/share/applications/{program}.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True, timeout=60)
        # Outside /usr the launcher may be on no PATH of the session: the entry names it in full.
        check(desktop_exec(entry) == f'"{prefix}/bin/{program}"',
              f"{entry} starts {desktop_exec(entry)}")
    make_read_only(prefix)
    before = snapshot(prefix)

    home = os.path.join(session.work_folder, "player home")
    os.mkdir(home)
    game = session.start_on_title(f"{prefix}/bin/quorvane", session.work_folder,
                                  {"HOME": home, "XDG_DATA_HOME": None})
    folder = f"{home}/.local/share/quorvane"
    check_second_start(session, f"{prefix}/bin/quorvane", {"HOME": home}, folder)
    session.press_at(*session.entry_point(CONTINUE_TOP))
    form_first_level(session, prefix, Board(session.width, session.height))

    wait_until(lambda: read_progress(folder) == 2, "the progress file to name level 2")
    code = session.end_with_escape(game)
    check(code == 0, f"exit code {code} after Escape, expected 0; stderr: {game.error_output()}")
    check(stat.S_ISREG(os.lstat(f"{folder}/levels/level").st_mode),
          "the progress file should be a file of the player's own")
    check(os.readlink(f"{folder}/images") == f"{os.path.realpath(prefix)}/share/quorvane/images",
          f"images/ links to {os.readlink(folder + '/images')}")
    check(snapshot(prefix) == before, "something under the prefix changed")
    make_writable(prefix)


def launch_without_display(launcher, environment):
    environment = {name: value for name, value in environment.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["QUORVANE_AUDIO"] = "null"
    return subprocess.Popen([launcher], env=environment, cwd="/", stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)


def launcher_complaints(errors):
    """What the launcher or the tools it runs said: the game's own lines are not among them."""
    speakers = ("quorvane:", "quorvane-editor:", "sh:", "/bin/sh:", "ln:", "mv:", "rm:", "mkdir:",
                "flock:", "readlink:", "dirname:")
    return [line for line in errors.decode().splitlines() if line.startswith(speakers)]


def launch_and_check(launcher, environment):
    """Runs the launcher to the game's no-display exit; fails on anything the launcher says."""
    process = launch_without_display(launcher, environment)
    _, errors = process.communicate(timeout=60)
    complaints = launcher_complaints(errors)
    check(process.returncode == NO_DISPLAY_EXIT and not complaints,
          f"launcher ended with {process.returncode}: {complaints}")


def level_links(folder):
    levels = f"{folder}/levels"
    return {name: os.readlink(f"{levels}/{name}") for name in os.listdir(levels)
            if os.path.islink(f"{levels}/{name}")}


def check_folder(folder, prefix, level_count):
    data = f"{os.path.realpath(prefix)}/share/quorvane"
    for name in ("images", "sfx"):
        check(os.readlink(f"{folder}/{name}") == f"{data}/{name}", f"{name}/ of {folder}")
    expected = {f"puzzle_{n}": f"{data}/levels/puzzle_{n}" for n in range(1, level_count + 1)}
    found = level_links(folder)
    wrong = sorted(name for name in set(found) | set(expected)
                   if found.get(name) != expected.get(name))
    check(not wrong, f"level links of {folder} wrong for {wrong}: {[found.get(n) for n in wrong]}")
    leftovers = [name for name in os.listdir(f"{folder}/levels") if ".new." in name]
    check(not leftovers, f"left-over links {leftovers}")


def prepare(session, cmake, build_dir):
    work = session.work_folder
    installed = f"{work}/prefix one"
    install(cmake, build_dir, installed)
    shipped = len([name for name in os.listdir(f"{installed}/share/quorvane/levels")])
    upgraded = f"{work}/prefix two"
    shutil.copytree(installed, upgraded, symlinks=True)
    shutil.copy(f"{upgraded}/share/quorvane/levels/puzzle_1",
                f"{upgraded}/share/quorvane/levels/puzzle_{shipped + 1}")

    home = f"{work}/home with space"
    os.mkdir(home)
    environment = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data")
    folder = f"{home}/data/quorvane"
    launch_and_check(f"{installed}/bin/quorvane", environment)
    check_folder(folder, installed, shipped)
    check(not os.path.exists(f"{folder}/levels/level"), "the launcher wrote a progress file")

    progress = f"{folder}/levels/level"
    with open(progress, "wb") as file:
        file.write(struct.pack("<i", 5))
    progress_inode = os.stat(progress).st_ino
    launch_and_check(f"{upgraded}/bin/quorvane", environment)
    check_folder(folder, upgraded, shipped + 1)
    shutil.rmtree(upgraded)  # uninstalled: its extra level's link dangles
    launch_and_check(f"{installed}/bin/quorvane", environment)
    check_folder(folder, installed, shipped)
    check(read_progress(folder) == 5 and os.stat(progress).st_ino == progress_inode,
          "the progress file changed")

    # A relative XDG_DATA_HOME is not a place: the default under HOME is used.
    launch_and_check(f"{installed}/bin/quorvane", dict(environment, XDG_DATA_HOME="data"))
    check_folder(f"{home}/.local/share/quorvane", installed, shipped)

    fresh = dict(environment, XDG_DATA_HOME=f"{home}/together")
    launches = [launch_without_display(f"{installed}/bin/quorvane", fresh) for _ in range(6)]
    for process in launches:
        _, errors = process.communicate(timeout=60)
        complaints = launcher_complaints(errors)
        # A game that finds another one starting in the folder ends at once, as it should.
        running = complaints == ["quorvane: a game is already running in this folder"]
        check((process.returncode, complaints) == (NO_DISPLAY_EXIT, []) or
              (process.returncode, running) == (0, True),
              f"a launch at the same time ended with {process.returncode}: {complaints}")
    check_folder(f"{home}/together/quorvane", installed, shipped)

    # The editor's launcher prepares the same folder before the editor starts.
    editing = dict(environment, XDG_DATA_HOME=f"{home}/editing")
    launch_and_check(f"{installed}/bin/quorvane-editor", editing)
    check_folder(f"{home}/editing/quorvane", installed, shipped)


def edit(session, cmake, build_dir):
    prefix = os.path.join(session.work_folder, "installed game")
    install(cmake, build_dir, prefix)
    shipped = len(os.listdir(f"{prefix}/share/quorvane/levels"))
    make_read_only(prefix)
    before = snapshot(prefix)

    home = os.path.join(session.work_folder, "player home")
    os.mkdir(home)
    environment = {"HOME": home, "XDG_DATA_HOME": None}
    folder = f"{home}/.local/share/quorvane"
    os.makedirs(folder)  # where the editor is started; its launcher fills it
    number = shipped + 1
    make_level(session, f"{prefix}/bin/quorvane-editor", folder, number, [], environment)
    saved = f"{folder}/levels/puzzle_{number}"
    check(stat.S_ISREG(os.lstat(saved).st_mode), f"{saved} should be a file of the player's own")
    with open(saved, "rb") as file:
        level = file.read()
    check(os.path.exists(f"{saved}.txt"), "the level's source was not saved")

    launch_and_check(f"{prefix}/bin/quorvane", dict(os.environ, HOME=home))
    check_folder(folder, prefix, shipped)
    with open(saved, "rb") as file:
        check(stat.S_ISREG(os.lstat(saved).st_mode) and file.read() == level,
              "a start of the game changed the level made with the editor")
    check(snapshot(prefix) == before, "something under the prefix changed")
    make_writable(prefix)


def project_version(build_dir):
    with open(f"{build_dir}/CMakeCache.txt") as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.strip().partition("=")[2]
    raise ScenarioFailure("no project version in the build's cache")


# Command lines of both launchers: (program, arguments, exit status, what standard output starts
# with, what the one line on standard error starts with). The options never need a game folder; a
# level number for the editor does, and is checked there.
COMMAND_LINES = (
    ("quorvane", ["--help"], 0, "usage: quorvane [--help | --version]\n", None),
    ("quorvane", ["-h"], 0, "usage: quorvane [--help | --version]\n", None),
    ("quorvane", ["--version"], 0, "quorvane {version}\n", None),
    ("quorvane", ["--fullscreen"], 2, "", 'quorvane: unknown option "--fullscreen"'),
    ("quorvane", ["5"], 2, "", 'quorvane: the game takes no arguments, not "5"'),
    ("quorvane", ["5", "--help"], 0, "usage: quorvane", None),
    ("quorvane-editor", ["--help"], 0, "usage: quorvane-editor", None),
    ("quorvane-editor", ["--version"], 0, "quorvane-editor {version}\n", None),
    ("quorvane-editor", ["--fullscreen"], 2, "", "quorvane-editor: "),
    ("quorvane-editor", ["five"], 2, "", "quorvane-editor: five does not exist"),
    ("quorvane-editor", ["0"], 2, "", "quorvane-editor: the level number must be a whole number"),
)


def command_line(session, cmake, build_dir):
    prefix = os.path.join(session.work_folder, "installed game")
    install(cmake, build_dir, prefix)
    version = project_version(build_dir)
    home = os.path.join(session.work_folder, "player home")
    os.mkdir(home)
    # The session's display is there: a program that opened a window would not end by itself.
    environment = dict(session.environment(), HOME=home)
    environment.pop("XDG_DATA_HOME", None)
    for program, arguments, status, output, error in COMMAND_LINES:
        case = f"{program} {' '.join(arguments)}"
        result = subprocess.run([f"{prefix}/bin/{program}", *arguments], env=environment,
                                capture_output=True, timeout=30)
        printed, said = result.stdout.decode(), result.stderr.decode().splitlines()
        check(result.returncode == status, f"{case}: exit status {result.returncode}, "
                                           f"expected {status}; said {said}")
        check(printed.startswith(output.format(version=version)) and (output or not printed),
              f"{case} printed {printed!r}")
        if error is None:
            check(not said, f"{case} said {said}")
        else:
            # The editor follows its error line with its usage.
            check(said and said[0].startswith(error) and (len(said) == 1 or program != "quorvane"),
                  f"{case} said {said}")
        if arguments[0].startswith("-"):
            check(not os.path.exists(f"{home}/.local/share/quorvane"),
                  f"{case} prepared a game folder")


def links(session, cmake, build_dir):
    work = session.work_folder
    prefix = f"{work}/prefix"
    install(cmake, build_dir, prefix)
    data = f"{os.path.realpath(prefix)}/share/quorvane"
    shipped = len(os.listdir(f"{data}/levels"))
    environment = dict(os.environ, HOME=f"{work}/home", XDG_DATA_HOME=f"{work}/data")
    folder = f"{work}/data/quorvane"
    elsewhere = f"{work}/elsewhere"
    os.makedirs(elsewhere)
    outside_file = f"{elsewhere}/precious"
    with open(outside_file, "wb") as file:
        file.write(b"keep")

    # A levels/ link leading out of the folder: refused with one message, nothing made there.
    os.makedirs(folder)
    os.symlink(elsewhere, f"{folder}/levels")
    process = launch_without_display(f"{prefix}/bin/quorvane", environment)
    _, errors = process.communicate(timeout=60)
    said = errors.decode().splitlines()
    check(process.returncode == 1 and len(said) == 1 and "leads out of the game folder" in said[0],
          f"a levels/ link out of the folder: exit {process.returncode}, said {said}")
    check(os.listdir(elsewhere) == ["precious"], f"the launcher made {os.listdir(elsewhere)}")
    os.unlink(f"{folder}/levels")

    # The player's own links and files in levels/, and a link where the old lock file lay.
    os.makedirs(f"{folder}/levels")
    own = {
        "puzzle_1": elsewhere,                           # a link of the player's own
        f"puzzle_{shipped + 1}": f"{elsewhere}/gone",    # the player's own dangling link
    }
    for name, target in own.items():
        os.symlink(target, f"{folder}/levels/{name}")
    with open(f"{folder}/levels/puzzle_2", "wb") as file:
        file.write(b"own level")
    os.symlink(outside_file, f"{folder}/.prepare.lock")
    launch_and_check(f"{prefix}/bin/quorvane", environment)
    with open(outside_file, "rb") as file:
        check(file.read() == b"keep", "the launcher wrote through a planted link")
    found = level_links(folder)
    for name, target in own.items():
        check(found.get(name) == target, f"the player's link {name} now points at {found.get(name)}")
    with open(f"{folder}/levels/puzzle_2", "rb") as file:
        check(file.read() == b"own level", "the player's own level file changed")
    for n in range(3, shipped + 1):
        check(found.get(f"puzzle_{n}") == f"{data}/levels/puzzle_{n}", f"puzzle_{n} not linked")

    # Links it made itself it still follows: an install with one level fewer leaves a dangling
    # link of its own, which the next start removes, and the player's dangling link stays.
    os.remove(f"{data}/levels/puzzle_{shipped}")
    launch_and_check(f"{prefix}/bin/quorvane", environment)
    found = level_links(folder)
    check(f"puzzle_{shipped}" not in found, "a dangling link the launcher made was kept")
    check(found.get(f"puzzle_{shipped + 1}") == own[f"puzzle_{shipped + 1}"],
          "the player's dangling link was removed")
    planted_and_refused(work, prefix, elsewhere)


def launcher_refusal(launcher, environment):
    """Exit code and the lines said by a launcher that must refuse to start."""
    process = launch_without_display(launcher, environment)
    _, errors = process.communicate(timeout=60)
    return process.returncode, errors.decode().splitlines()


def check_refused(launcher, environment, says, what):
    code, said = launcher_refusal(launcher, environment)
    check(code == 1 and len(said) == 1 and said[0].startswith("quorvane: ") and says in said[0],
          f"{what}: exit {code}, said {said}, expected one line with {says!r}")


def planted_and_refused(work, prefix, elsewhere):
    """Links planted where the launcher once made its own: nothing outside the player's folder
    changes. Refusals of the launcher, each with one line that says what to do."""
    launcher = f"{prefix}/bin/quorvane"
    data = f"{os.path.realpath(prefix)}/share/quorvane"

    # Links planted at every name the launcher once made its links under (NAME.new.<pid>), for the
    # next process numbers, each leading to a folder outside: the launcher uses none of them.
    environment = dict(os.environ, HOME=f"{work}/home", XDG_DATA_HOME=f"{work}/planted")
    folder = f"{work}/planted/quorvane"
    os.makedirs(f"{folder}/levels")
    with open("/proc/sys/kernel/ns_last_pid") as file:
        next_pid = int(file.read()) + 1
    for pid in range(next_pid, next_pid + 400):
        for name in ("images", "sfx", "levels/puzzle_1"):
            os.symlink(elsewhere, f"{folder}/{name}.new.{pid}")
    before = snapshot(elsewhere)
    launch_and_check(launcher, environment)
    check(snapshot(elsewhere) == before, f"the launcher changed {os.listdir(elsewhere)} outside")
    for name in ("images", "sfx"):
        check(os.readlink(f"{folder}/{name}") == f"{data}/{name}", f"{name}/ of the folder")
    check(os.readlink(f"{folder}/levels/puzzle_1") == f"{data}/levels/puzzle_1", "puzzle_1")

    # The player's folder inside the installed data: an uninstall would take the progress along.
    check_refused(launcher, dict(environment, XDG_DATA_HOME=f"{prefix}/share"),
                  "lies inside the installed game", "a folder inside the installed data")
    check(not os.path.exists(f"{data}/.launcher-links"), "the launcher wrote in the installed data")

    # Folders that cannot be made or used: the reason and what to do, never a tool's bare error.
    with open(f"{work}/plain file", "wb") as file:
        file.write(b"x")
    refusals = [
        ({"XDG_DATA_HOME": f"{work}/plain file"}, "(Not a directory)", "a file above the folder"),
        ({"XDG_DATA_HOME": f"{work}/file here"}, "(File exists)", "a file as the folder"),
        ({"XDG_DATA_HOME": f"{work}/levels file"}, "levels is not a folder", "levels/ a file"),
    ]
    os.makedirs(f"{work}/file here")
    with open(f"{work}/file here/quorvane", "wb") as file:
        file.write(b"x")
    os.makedirs(f"{work}/levels file/quorvane")
    with open(f"{work}/levels file/quorvane/levels", "wb") as file:
        file.write(b"x")
    for change, says, what in refusals:
        check_refused(launcher, dict(environment, **change), says, what)


SCENARIOS = {"play": play, "prepare": prepare, "edit": edit, "command-line": command_line,
             "links": links}


if __name__ == "__main__":
    run_scenario_table(SCENARIOS, __doc__, leading=2)
