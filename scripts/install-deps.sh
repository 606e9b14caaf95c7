#!/usr/bin/env bash
# Installs what Quorvane needs to build, run and test on Debian 12, skipping what is already there.
# Usage: scripts/install-deps.sh [--test]   (--test adds the tools the test suite and the frame
# harness drive)
set -euo pipefail

want_test_tools=0
[ "${1:-}" = "--test" ] && want_test_tools=1

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libx11-dev libx11-xcb-dev
          libxcb-present-dev libxcb-xfixes0-dev libxcb-shape0-dev libjpeg62-turbo-dev
          libfontconfig-dev fontconfig fonts-liberation zlib1g-dev)
if [ "$want_test_tools" = 1 ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev python3 xvfb xdotool imagemagick x11-utils)
  # The Debian package's build and checks, and a sound server with a silent output to record.
  packages+=(dpkg-dev lintian desktop-file-utils appstream pulseaudio pulseaudio-utils)
  # The frame harness runs the game under a real window manager too.
  packages+=(openbox)
  # A native Wayland desktop: a headless compositor, its screenshot tool and a virtual keyboard.
  packages+=(sway grim wtype)
  # The checked build and the fuzzers: clang with its sanitizer runtimes and libFuzzer.
  packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The audio engine is a single header that Debian 12 lacks; the next Debian release packages it
# (architecture-independent, no dependencies). Fetch that one package from the suite after ours on the
# same mirror the machine already uses, through a private apt configuration that leaves the system's
# own sources untouched.
if [ ! -f /usr/include/miniaudio/miniaudio.h ] && [ ! -f /usr/include/miniaudio.h ]; then
  mirror=""
  for sources in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$sources" ] || continue
    mirror=$(awk '
      /^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }
      /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /^(https?|ftp):/ && $i !~ /security/) { print $i; exit } }
    ' "$sources")
    [ -n "$mirror" ] && break
  done
  if [ -z "$mirror" ]; then
    echo "No Debian mirror found in the apt sources; cannot fetch the audio engine header." >&2
    exit 1
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/lists/partial" "$work/archives/partial" "$work/sources.d"
  # The package index is checked against the Debian archive keys the system already trusts.
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" > "$work/sources.list"
  chmod -R a+rX "$work"
  apt_private=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/sources.d"
               -o Dir::State::Lists="$work/lists" -o Dir::Cache::Archives="$work/archives"
               -o APT::Get::List-Cleanup=0 -o APT::Sandbox::User=root)
  echo "Fetching the audio engine header package from the trixie suite"
  as_root apt-get "${apt_private[@]}" update -qq
  (cd "$work" && as_root apt-get "${apt_private[@]}" download libminiaudio-dev)
  as_root dpkg -i "$work"/libminiaudio-dev_*.deb >/dev/null
fi
