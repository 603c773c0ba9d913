# SPDX-License-Identifier: MIT
# brevina_versioned_gzip(TARGET TEMPLATE DESTINATION)
# The text file TEMPLATE (NAME.in, which writes the version as
# @PROJECT_VERSION@) configured into the current build folder as NAME, then
# compressed as Debian keeps manual pages and changelogs, and installed in
# DESTINATION as NAME.gz. The version is project()'s, written nowhere else.
# The configured file's path is left in BREVINA_VERSIONED_FILE.
function(brevina_versioned_gzip target template destination)
  get_filename_component(name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(compressed ${configured}.gz)
  configure_file(${template} ${configured} @ONLY)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9 -n -c ${configured} > ${compressed}
    DEPENDS ${configured}
    COMMENT "Compressing ${name}")
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
  set(BREVINA_VERSIONED_FILE ${configured} PARENT_SCOPE)
endfunction()
