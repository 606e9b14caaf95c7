# include_rules.cmake: which folders and headers each target's sources may include.
#
# Sources include by path from the repository root ("model/board.h"). Instead of handing every target
# the root, each target gets a view of its own: a folder in the build tree holding links to just the
# folders and headers it may use. An include that points anywhere else finds no file and fails the
# build, so a wrong-way include between folders cannot slip in.

# quorvane_include_rules(<target> <path>...): the target may include the given folders and files,
# named from the repository root.
function(quorvane_include_rules target)
  set(view ${PROJECT_BINARY_DIR}/include_rules/${target})
  # Rebuilt on every configure, so a path taken off the list stops being reachable. Removing the
  # view removes the links, never what they point to.
  file(REMOVE_RECURSE ${view})
  set(paths ${ARGN})
  # The platform API names its colour type from platform/rgb.h, so whoever may include the one
  # needs the other.
  if("platform/platform.h" IN_LIST paths)
    list(APPEND paths platform/rgb.h)
  endif()
  # The one result shape of work that can fail for a reason is for every folder. A view that holds
  # the whole of platform/system/ has it already (and a link inside that folder's link would land
  # in the source tree).
  if(NOT "platform/system" IN_LIST paths)
    list(APPEND paths platform/system/outcome.h)
  endif()
  list(REMOVE_DUPLICATES paths)
  foreach(path IN LISTS paths)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "${target}: no ${path} to allow")
    endif()
    get_filename_component(parent ${view}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${view}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# What each layer of the game may include, bottom up: model/, frame_parts/, render/, screens/, and
# frame/ (the program) on top. The game folders call the runtime only through platform/platform.h.
set(QUORVANE_MODEL_INCLUDES model platform/platform.h)
set(QUORVANE_FRAME_PARTS_INCLUDES ${QUORVANE_MODEL_INCLUDES} frame_parts)
set(QUORVANE_RENDER_INCLUDES ${QUORVANE_FRAME_PARTS_INCLUDES} render)
set(QUORVANE_SCREENS_INCLUDES ${QUORVANE_RENDER_INCLUDES} screens)

# The model's lattice and link rule (quorvane_model_geometry): pure arithmetic on the screen's
# geometry, which the content tools link without the rest of the model. The per-level board
# (model/board.h) is the game's state, in quorvane_model: whoever links only the geometry neither
# links nor sees it.
set(QUORVANE_MODEL_GEOMETRY_INCLUDES model/board_geometry.h model/link_rule.h
    model/screen_geometry.h)

# The level library, which the editor and the tools share, stands on the model's geometry, and on
# the captions' boxes (where a piece must stay clear of them), beside the game's own layers and
# below the editor and the tools.
set(QUORVANE_LEVEL_LIBRARY_INCLUDES ${QUORVANE_MODEL_GEOMETRY_INCLUDES} frame_parts/caption_boxes.h
    level_library)

# Tests and benchmarks stand above every folder and may include any of them.
function(quorvane_include_anything target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
