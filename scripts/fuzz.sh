#!/usr/bin/env bash
# Runs every libFuzzer target of a QUORVANE_FUZZ build for a bounded time, from its checked-in corpus
# (fuzz/corpus/<target>) and the matching small shipped files. A crash, a leak, a sanitizer report,
# a broken expectation or an input slower than the timeout fails the run; the input is saved under
# <build>/fuzz-crashes/ and belongs in fuzz/corpus/<target>/ once fixed, where the tests replay it.
# Prints the runs and runs per second of each target.
# Usage: scripts/fuzz.sh <fuzz build folder> [seconds per target] [game folder with the shipped files]
# (the shipped files default to the fuzz build's own game folder, which it makes only when asked).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
seconds=${2:-12}
game=$(realpath "${3:-$build/game}")
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
# The targets work in folders of their own under TMPDIR; one that crashes leaves its folder behind,
# so all of them live in a folder this script removes.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

# Seeds beside the checked-in corpus: the game's own files of each kind, as long as they are small
# (the 1920 x 1080 pictures and the long chime only slow every mutation down).
shipped_seeds() {
  case "$1" in
    level) find "$game/levels" -maxdepth 1 -type f -name 'puzzle_*' ;;
    bmp) find "$game/images" -maxdepth 1 -type f -name '*.bmp' -size -64k ;;
    wav) find "$game/sfx" -maxdepth 1 -type f -name '*.wav' -size -64k ;;
  esac 2>/dev/null || true
}

status=0
for target in level progress bmp jpeg wav; do
  corpus="$scratch/corpus-$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  shipped_seeds "$target" | while read -r seed; do cp "$seed" "$corpus"/; done
  log="$crashes/$target.log"
  # -timeout catches hangs; a picture near the size limit may take a second or two to decode under
  # the sanitizers, so the bound is well above that.
  if ! "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/$target-" "$corpus" \
      > "$log" 2>&1; then
    echo "fuzz target $target failed; its input is in $crashes/:" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  echo "fuzz $target: ${runs:-?} runs in ${seconds} s, ${rate:-?} runs/s, peak ${rss:-?} MB"
done
exit "$status"
