#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test; then runs the
# headless tests again under the sanitizers, and fuzzes each file reader for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
stage() { printf '\n==== %s\n' "$*"; }

stage "Dependencies"
bash scripts/install-deps.sh --test

stage "Build (warnings as errors) and every test: unit, whole-game, end-to-end"
# The tests are switched on explicitly, whatever an earlier configure of build/ chose, and a run that
# finds no tests fails instead of passing.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON -DQUORVANE_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

stage "Checked build: the headless tests under AddressSanitizer (with leaks) and UndefinedBehaviorSanitizer"
bash scripts/checked-tests.sh build-checked

# The fuzz targets were built in the same folder; the shipped files they start from come from the
# normal build.
stage "Fuzzing: each file reader for 12 s with libFuzzer and the sanitizers"
bash scripts/fuzz.sh build-checked 12 build/game
