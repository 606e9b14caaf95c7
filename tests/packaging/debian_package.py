"""debian_package.py: builds the Debian package with CPack and looks inside it.

Usage: debian_package.py CPACK BUILD_DIR
Checks the control fields and dependencies, the file list and modes against what cmake --install
puts in place (with the launchers in games/), lintian with every tag it has (no error, no warning;
the info tags are listed in the README), the desktop entries and the AppStream metadata with their
validators (no warning, no info), the manual pages, that apt would install it here (simulated;
nothing on the machine changes), and that the packaged launcher finds the packaged game: run from
the unpacked tree without a display, it prepares a player's folder linked to that tree and the game
then exits for want of a display.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e_harness import check, run_scenario  # noqa: E402
from installed_game import (NO_DISPLAY_EXIT, PROGRAMS, SCREENSHOTS, desktop_exec,  # noqa: E402
                            expected_install, launcher_complaints)

TOOLS = ("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian", "desktop-file-validate", "appstreamcli",
         "apt-get", "man")
# Runtime needs: the libraries the game links, the serif face it asks for by name, and the sound
# server's client library that the audio engine opens.
REQUIRED_DEPENDENCIES = ("libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libjpeg62-turbo", "libfontconfig1",
                         "libx11-6", "libc6", "libstdc++6", "fonts-liberation", "libpulse0")


def run(command, **options):
    result = subprocess.run(command, capture_output=True, timeout=300, **options)
    check(result.returncode == 0, f"{' '.join(command)} failed ({result.returncode}): "
                                  f"{(result.stderr or result.stdout).decode().strip()}")
    return result.stdout.decode()


def build_package(cpack, build_dir, work):
    run([cpack, "-G", "DEB", "--config", f"{build_dir}/CPackConfig.cmake", "-B", work], cwd=work)
    packages = [name for name in os.listdir(work) if name.endswith(".deb")]
    check(len(packages) == 1, f"expected one package, found {packages}")
    return os.path.join(work, packages[0])


def control_fields(package):
    fields = {}
    for line in run(["dpkg-deb", "-f", package]).splitlines():
        if line and not line[0].isspace():
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


def dependency_names(depends):
    """Package names of a Depends field, alternatives included, without version constraints."""
    return {choice.split("(")[0].strip() for item in depends.split(",") for choice in item.split("|")}


def check_lintian(package):
    """No error and no warning from lintian; what it says is printed for the record."""
    result = subprocess.run(["lintian", "--pedantic", "--display-experimental",
                             "--tag-display-limit", "0", package], capture_output=True, timeout=300)
    said = result.stdout.decode().splitlines()
    # Exit status 1 is lintian's verdict on errors, which the tags below show; 2 is its own failure.
    check(result.returncode in (0, 1),
          f"lintian failed ({result.returncode}): {result.stderr.decode().strip()}")
    faults = [line for line in said if line.startswith(("E:", "W:"))]
    check(not faults, "lintian: " + "; ".join(faults))
    for line in said:
        print(f"lintian: {line}")


def check_manual_pages(unpacked):
    """Each program's page opens with man -l and with man, and shows the options."""
    manuals = f"{unpacked}/usr/share/man"
    for program in PROGRAMS:
        for command in (["man", "-l", f"{manuals}/man6/{program}.6.gz"],
                        ["man", "-M", manuals, "6", program]):
            result = subprocess.run(command, capture_output=True, timeout=60,
                                    env=dict(os.environ, MANWIDTH="80"))
            text = result.stdout.decode()
            check(result.returncode == 0 and program in text and "--version" in text,
                  f"{' '.join(command)} failed ({result.returncode}): "
                  f"{result.stderr.decode().strip()}")


def package_files(package):
    """path -> (permissions, owner) for every file and link in the package."""
    files = {}
    for line in run(["dpkg-deb", "-c", package]).splitlines():
        permissions, owner, _, _, _, path = line.split(None, 5)
        if not permissions.startswith("d"):
            files[path.removeprefix("./").split(" -> ")[0]] = (permissions, owner)
    return files


def check_launcher(unpacked, work, program):
    home = os.path.join(work, f"home of {program}")
    os.mkdir(home)
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME")}
    environment.update(HOME=home, QUORVANE_AUDIO="null")
    result = subprocess.run([f"{unpacked}/usr/games/{program}"], env=environment, capture_output=True,
                            timeout=60)
    complaints = launcher_complaints(result.stderr)
    check(result.returncode == NO_DISPLAY_EXIT and not complaints,
          f"packaged launcher {program} ended with {result.returncode}: {complaints}")
    images = os.readlink(f"{home}/.local/share/quorvane/images")
    check(images == f"{os.path.realpath(unpacked)}/usr/share/quorvane/images",
          f"the packaged launcher links images/ to {images}")


def check_screenshots(unpacked):
    """Every screenshot the game draws for the software centres is a full 1920 x 1080 PNG."""
    for name in SCREENSHOTS:
        path = f"{unpacked}/usr/share/quorvane/screenshots/{name}"
        check(os.path.isfile(path), f"no screenshot {name} in the package")
        with open(path, "rb") as file:
            head = file.read(24)
        check(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR",
              f"{name} is not a PNG file")
        size = struct.unpack(">II", head[16:24])
        check(size == (1920, 1080), f"{name} is {size[0]} x {size[1]}, expected 1920 x 1080")


def main(arguments):
    check(len(arguments) == 2, __doc__)
    cpack, build_dir = arguments[0], os.path.abspath(arguments[1])
    work = tempfile.mkdtemp(prefix="quorvane-deb-")
    try:
        package = build_package(cpack, build_dir, work)
        fields = control_fields(package)
        architecture = run(["dpkg", "--print-architecture"]).strip()
        for name, value in (("Package", "quorvane"), ("Architecture", architecture),
                            ("Section", "games")):
            check(fields.get(name) == value, f"{name}: {fields.get(name)}, expected {value}")
        missing = set(REQUIRED_DEPENDENCIES) - dependency_names(fields.get("Depends", ""))
        check(not missing, f"Depends lacks {sorted(missing)}: {fields.get('Depends')}")

        files = package_files(package)
        expected = {f"usr/{path}" for path in expected_install(build_dir, "games")}
        check(set(files) == expected, f"package files differ: missing {sorted(expected - set(files))}"
                                      f", extra {sorted(set(files) - expected)}")
        for path, (permissions, owner) in files.items():
            executable = path in {f"usr/{folder}/{program}" for program in PROGRAMS
                                  for folder in ("games", "libexec/quorvane")}
            link = path == "usr/share/man/man6/quorvane-editor.6.gz"
            wanted = "lrwxrwxrwx" if link else "-rwxr-xr-x" if executable else "-rw-r--r--"
            check((permissions, owner) == (wanted, "root/root"),
                  f"{path} is {permissions} {owner}, expected {wanted} root/root")

        unpacked = os.path.join(work, "unpacked")
        run(["dpkg-deb", "-x", package, unpacked])
        check_lintian(package)
        for program in PROGRAMS:
            entry = f"{unpacked}/usr/share/applications/{program}.desktop"
            run(["desktop-file-validate", entry])
            check(desktop_exec(entry) == program, f"{entry} starts {desktop_exec(entry)}")
        # Every remark of the validator, down to the pedantic ones, starts with its level letter.
        said = run(["appstreamcli", "validate", "--pedantic", "--no-net",
                    f"{unpacked}/usr/share/metainfo/org.quorvane.quorvane.metainfo.xml"])
        remarks = [line for line in said.splitlines() if line.startswith(("E:", "W:", "I:", "P:"))]
        check(not remarks, f"appstreamcli: {remarks}")
        check_manual_pages(unpacked)
        check_screenshots(unpacked)
        simulated = run(["apt-get", "install", "--simulate", "--no-install-recommends", package])
        check("Inst quorvane " in simulated, f"apt would not install the package: {simulated}")
        for program in PROGRAMS:
            check_launcher(unpacked, work, program)
        print(f"{os.path.basename(package)}: {os.path.getsize(package)} bytes; "
              f"Depends: {fields['Depends']}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_scenario(main, TOOLS)
