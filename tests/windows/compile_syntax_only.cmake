# SPDX-License-Identifier: MIT
# cmake -DCOMPILER=... -DSOURCES=a.cpp;b.cpp -DINCLUDE_DIRECTORIES=...
#       -DSYSTEM_INCLUDE_DIRECTORIES=... -P compile_syntax_only.cmake
# Compiles each source for syntax only, with the project's warnings as
# errors (Qt's own headers, as system headers, are not the project's), and
# fails naming every source that does not compile. The build's settings the
# sources read are given dummy values.
set(arguments -std=c++20 -fsyntax-only -Wall -Werror
  -DBREVINA_HOME_PAGE="www.example.com")
# The host's own C library headers are not Windows': the cross compiler
# brings its own.
list(FILTER INCLUDE_DIRECTORIES EXCLUDE REGEX "^/usr/include/?$")
list(FILTER SYSTEM_INCLUDE_DIRECTORIES EXCLUDE REGEX "^/usr/include/?$")
foreach(directory IN LISTS INCLUDE_DIRECTORIES)
  list(APPEND arguments -I${directory})
endforeach()
foreach(directory IN LISTS SYSTEM_INCLUDE_DIRECTORIES)
  list(APPEND arguments -isystem ${directory})
endforeach()
set(failed)
foreach(source IN LISTS SOURCES)
  execute_process(COMMAND ${COMPILER} ${arguments} ${source} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failed ${source})
  endif()
endforeach()
list(LENGTH SOURCES count)
if(failed)
  list(JOIN failed "\n  " names)
  message(FATAL_ERROR "Not compiling for Windows:\n  ${names}")
endif()
message(STATUS "${count} sources compile for Windows")
