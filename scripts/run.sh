#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorvane needs a graphical desktop, and none is available here." >&2
  exit 1
fi
bash scripts/install-deps.sh
# The game has a build folder of its own, so this script and scripts/test.sh never share a cache
# (a shared one once left the test build without tests).
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=OFF
cmake --build build-play -j "$(nproc)" --target quorvane
cd build-play/game
exec ./quorvane
