# SPDX-License-Identifier: MIT
# Programs that some tests start: validators, a window manager, a compositor.
# A plain build never stops for want of one: its tests are left out and
# configure says which Debian package brings them. `make test` sets
# BREVINA_REQUIRE_TEST_TOOLS, so that a check can never be skipped there
# without a word.
option(BREVINA_REQUIRE_TEST_TOOLS "Fail to configure when a program the tests start is missing" OFF)

# The label of the tests that start other programs. They are left out of the
# run on an emulated processor, where a child process cannot be started.
set(BREVINA_CHILD_PROCESS_LABEL child-processes)

# brevina_find_test_tools(RESULT WHAT PROGRAM PACKAGE [PROGRAM PACKAGE ...])
# Looks for each PROGRAM, whose path is then BREVINA_TOOL_<PROGRAM> (with
# "-" as "_"). RESULT is true when every one was found. Otherwise WHAT (the
# tests that need them) is left out with one line naming the packages, or,
# with BREVINA_REQUIRE_TEST_TOOLS, configuring fails.
function(brevina_find_test_tools result what)
  set(pairs ${ARGN})
  set(missing_packages)
  while(pairs)
    list(POP_FRONT pairs program package)
    string(MAKE_C_IDENTIFIER "BREVINA_TOOL_${program}" variable)
    # Some daemons live outside PATH, in /usr/libexec, and speech-dispatcher's
    # speech synthesis modules in a directory of their own.
    find_program(${variable} ${program} PATHS /usr/libexec /usr/lib/speech-dispatcher-modules)
    if(NOT ${variable})
      list(APPEND missing_packages ${package})
    endif()
  endwhile()
  if(NOT missing_packages)
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  list(REMOVE_DUPLICATES missing_packages)
  list(JOIN missing_packages " " names)
  if(BREVINA_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "${what} need the Debian packages: ${names}")
  endif()
  message(STATUS "Leaving out ${what}; they need the Debian packages: ${names}")
  set(${result} FALSE PARENT_SCOPE)
endfunction()
