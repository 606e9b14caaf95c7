#!/usr/bin/env bash
# The checked build: clang-14 with AddressSanitizer (leak checking on), UndefinedBehaviorSanitizer
# and libFuzzer's coverage, in one build folder that holds both the headless tests of every test
# folder and the fuzz targets, so the game's libraries are compiled once for both. This script
# builds it and runs the tests; any report fails its test. The heaviest parametrised suites run a
# few of their cases; the whole-game run through every level of its fixture to the ending is among
# the cases, and its leak check covers the whole game. scripts/fuzz.sh then fuzzes from the same
# folder.
# Usage: scripts/checked-tests.sh [build folder, default build-checked]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-checked}
jobs=$(nproc)

# -O1 with line tables only: about the speed of the normal build's tests under the sanitizers, for
# much less compiling, and reports still name file and line.
optimise="-O1 -gline-tables-only -DNDEBUG"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimise" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
  -DQUORVANE_WERROR=ON -DQUORVANE_TESTS=ON -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON > /dev/null
# One test program per folder; the replay programs run every fuzz corpus under the sanitizers too.
test_programs=(platform_tests renderer_choice_tests huge_page_blocks_tests partial_present_areas_tests kept_parts_tests
               partial_present_tests quorvane_model_tests quorvane_frame_parts_tests quorvane_render_tests
               quorvane_screens_tests quorvane_level_library_tests
               quorvane_whole_game_tests quorvane_bad_input_test quorvane_soak_test
               quorvane_preview_test quorvane_editor_tests
               level_replay progress_replay bmp_replay jpeg_replay wav_replay)
fuzz_targets=(level_fuzz progress_fuzz bmp_fuzz jpeg_fuzz wav_fuzz)
cmake --build "$build" -j "$jobs" --target "${test_programs[@]}" "${fuzz_targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leak_suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The picture bounds test measures the resident memory a refused picture costs, which the
# sanitizers' own shadow memory and quarantine inflate; it runs in the normal build.
# The game under the sanitizers runs some ten times slower: of the parametrised whole-game suites
# (bad input, random play) a sample of cases runs; the run of every shipped level to the ending, the
# end-to-end and the packaging tests stay with the normal build, and their programs are not built here.
# The sample matches CTest's names as gtest_discover_tests (CMake 3.25) makes them from gtest's
# list. A case named by its suite's own name generator keeps gtest's value comment after two spaces,
# "Cases/BadInputTest.EndsNormallyAndKeepsTheProgressFileIntact/no_images_folder  # GetParam() =
# ...", so "  #" ends a case name there (level_count_128 takes no longer name with it). A case of a
# plain range is printed with its value in place of its index and nothing after it,
# "ShippedLevels/SoakTest.RandomPlayKeepsEveryPieceInItsPlace/21", so "$" ends it. A CMake that
# printed the names otherwise would sample nothing, and --no-tests=error fails the stage then.
heavy='BadInputTest|SoakTest|ShippedLevelsTest|^quorvane_shipped_levels_test_NOT_BUILT$'
sample='BadInputTest.*/(no_font_found|level_file_random_bytes|level_count_128|record_at_column__128|record_with_mask_255|progress_file_is_a_folder|pointer_sprite_claims_32768_x_32768|sounds_not_PCM|disk_full_half_way_through_the_write|progress_file_is_a_FIFO|sounds_MS_ADPCM|title_picture_progressive_8192_x_8192|temporary_file_of_an_ended_save)  #|SoakTest.*/levels_(1|51)_to_'
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -LE e2e \
  -E "^packaging\.|PictureBounds.CraftedCostlyFilesAreRefusedWithoutGiantAllocations|$heavy"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -R "$sample"
