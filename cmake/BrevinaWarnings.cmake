# SPDX-License-Identifier: MIT
# brevina_strict_warnings(target): the warning set every target of the
# program is built with. With BREVINA_WERROR (the project's own checks) they
# are errors, so that they stay at zero.
function(brevina_strict_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
  if(BREVINA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
