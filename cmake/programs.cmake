# programs.cmake: how every executable of the project is made: the game, the editor and the tools.

# quorvane_program(<name> SOURCES <file>... INCLUDES <path>... LINK <target>... [IN_GAME_FOLDER])
# An executable from its sources that may include the given folders and files (named from the
# repository root) and links the given targets, with the project's warnings. IN_GAME_FOLDER puts it
# in the game folder beside images/, sfx/ and levels/, builds it after the content it reads there,
# and installs it with the game.
function(quorvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "IN_GAME_FOLDER" "" "SOURCES;INCLUDES;LINK")
  add_executable(${name} ${program_SOURCES})
  quorvane_include_rules(${name} ${program_INCLUDES})
  target_link_libraries(${name} PRIVATE ${program_LINK} quorvane_warnings)
  if(program_IN_GAME_FOLDER)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_GAME_DIR})
    install(TARGETS ${name} RUNTIME DESTINATION ${QUORVANE_INSTALL_GAMEDIR})
    if(TARGET quorvane_content)
      add_dependencies(${name} quorvane_content)
    endif()
  endif()
endfunction()
