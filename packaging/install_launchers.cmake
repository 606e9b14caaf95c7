# install_launchers.cmake: run by cmake --install (and by CPack), once the prefix is known. Under
# /usr the launchers go to games/, where the system's games are and which is on every player's PATH,
# and the menu entries name them by name. Under any other prefix they go to bin/ and the menu entries
# name them by their full path, as that bin/ may be on no PATH of the desktop session yet.

# A path as one argument of a desktop entry's Exec key: quoted, with the characters that quoting
# leaves special escaped, then escaped again as the key's string value.
function(quorvane_desktop_argument path result)
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${path}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(${result} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(launcher_dir ${QUORVANE_SYSTEM_LAUNCHER_DIR})
else()
  set(launcher_dir ${QUORVANE_BINDIR})
endif()
foreach(program IN LISTS QUORVANE_PROGRAMS)
  file(INSTALL ${QUORVANE_LAUNCHER_SOURCE}/${launcher_dir}/${program}
       DESTINATION ${CMAKE_INSTALL_PREFIX}/${launcher_dir}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                        WORLD_EXECUTE)
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(QUORVANE_DESKTOP_EXEC ${program})
  else()
    quorvane_desktop_argument(${CMAKE_INSTALL_PREFIX}/${launcher_dir}/${program}
                              QUORVANE_DESKTOP_EXEC)
  endif()
  # Written in a folder of this install's own, as installs to other places may run at once.
  string(MD5 install_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(entry ${QUORVANE_LAUNCHER_SOURCE}/entries/${install_key}/${program}.desktop)
  configure_file(${QUORVANE_LAUNCHER_SOURCE}/${program}.desktop.in ${entry} @ONLY)
  file(INSTALL ${entry} DESTINATION ${CMAKE_INSTALL_PREFIX}/${QUORVANE_APPLICATIONS_DIR})
endforeach()
