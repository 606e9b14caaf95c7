# check_includes.cmake: the include rules that a target's include view cannot enforce by itself.
#
# A quoted include is looked up beside the including file before any include directory, and system
# headers are reachable from every target, so three kinds of include slip past the views of
# include_rules.cmake. This script finds them in the sources and fails:
#   - a quoted include that climbs out of its folder ("../render/backdrop.h");
#   - a quoted include without its folder ("level_sequence.h"): every include names its path from
#     the repository root;
#   - an SDL or X11 header in the game's own layers (model/, frame_parts/, render/, screens/),
#     which reach the runtime only through platform/platform.h, or in the level library, which
#     runs without one;
#   - a header of tests/ in anything but the tests: the benchmarks may see every folder, but they
#     stand beside the tests, not on them.
#
# Usage: cmake -DSOURCE_ROOT=<tree> -P check_includes.cmake
# The build runs it on the repository; the tests run it on planted probe files.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "check_includes: set SOURCE_ROOT")
endif()

# The folders of the program and its tools. The tests include their own helpers by bare name and
# are not checked.
set(checked_folders bench editor frame frame_parts fuzz level_library model platform render screens
    tools)
# The layers that never see the runtime's headers.
set(runtime_free_folders model frame_parts render screens level_library)

set(problems "")
foreach(folder IN LISTS checked_folders)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_ROOT}
       ${SOURCE_ROOT}/${folder}/*.h ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.in)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      set(problem "")
      if(line MATCHES "\"([^\"]*)\"")
        set(target "${CMAKE_MATCH_1}")
        if(target MATCHES "(^|/)\\.\\.(/|$)")
          set(problem "climbs out of its folder")
        elseif(NOT target MATCHES "/")
          set(problem "names no folder (write it from the repository root)")
        elseif(target MATCHES "^tests/")
          set(problem "reaches into the tests (${folder}/ stands beside them)")
        endif()
      elseif(line MATCHES "<([^>]*)>" AND folder IN_LIST runtime_free_folders)
        if(CMAKE_MATCH_1 MATCHES "^(SDL|X11/)")
          set(problem "is a runtime header (${folder}/ reaches the runtime only through platform/platform.h)")
        endif()
      endif()
      if(problem)
        string(STRIP "${line}" line)
        list(APPEND problems "${source}: ${line} ${problem}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "Includes that break the include rules:\n  ${report}")
endif()
