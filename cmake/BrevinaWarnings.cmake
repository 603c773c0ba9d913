# brevina_strict_warnings(target): the warning set every target of the
# program is built with; warnings are errors so that they stay at zero.
function(brevina_strict_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror)
endfunction()
