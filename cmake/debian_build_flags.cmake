# debian_build_flags.cmake: Debian's standard hardening (stack protector, fortified C library calls,
# read-only relocations bound at start) for everything this build compiles, taken from
# dpkg-buildflags with every hardening feature on. The optimisation and debug information stay the
# build type's own, so the flags change no behaviour of the game. Sanitizer and fuzz builds go
# without: the fortified calls would bypass the sanitizers' checks.
find_program(QUORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_default OFF)
if(QUORVANE_DPKG_BUILDFLAGS AND NOT QUORVANE_SANITIZE AND NOT QUORVANE_FUZZ)
  set(debian_flags_default ON)
endif()
option(QUORVANE_DEBIAN_BUILD_FLAGS "Build with Debian's standard hardening flags"
       ${debian_flags_default})

# The flags dpkg-buildflags gives for one kind (CPPFLAGS, CXXFLAGS, LDFLAGS...), as a list, without
# optimisation, debug and path-mapping options.
function(quorvane_debian_flags kind result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${QUORVANE_DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

if(QUORVANE_DEBIAN_BUILD_FLAGS)
  if(NOT QUORVANE_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "QUORVANE_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (package dpkg-dev)")
  endif()
  quorvane_debian_flags(CPPFLAGS preprocessor)
  quorvane_debian_flags(CFLAGS c_flags)
  quorvane_debian_flags(CXXFLAGS cxx_flags)
  quorvane_debian_flags(LDFLAGS link_flags)
  add_compile_options(${preprocessor} "$<$<COMPILE_LANGUAGE:C>:${c_flags}>"
                      "$<$<COMPILE_LANGUAGE:CXX>:${cxx_flags}>")
  add_link_options(${link_flags})
endif()
