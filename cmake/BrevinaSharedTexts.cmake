# SPDX-License-Identifier: MIT
# brevina_shared_texts_header(JSON HEADER)
# The texts that the windows and the page both show, written once in JSON
# (assets/shared_texts.json), as a C++ header for the windows: each object
# becomes a namespace, each string a function giving a QString and each list
# of strings one giving a QStringList. {{homePage}} becomes the home page of
# the build setting BREVINA_HOME_PAGE, and {{downloadPage}} the file's own
# downloadPage, as the page's assembly fills them too
# (web/page/build/assemble_page.mjs). Configuring again follows a change.
function(brevina_shared_texts_header json header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} texts)
  string(JSON downloadPage GET "${texts}" downloadPage)
  string(REPLACE "{{downloadPage}}" "${downloadPage}" texts "${texts}")
  string(REPLACE "{{homePage}}" "${BREVINA_HOME_PAGE}" texts "${texts}")
  _brevina_shared_texts_code("${texts}" code)
  file(CONFIGURE OUTPUT ${header} CONTENT
"// Made by cmake/BrevinaSharedTexts.cmake from assets/shared_texts.json: edit that.
#pragma once

#include <QString>
#include <QStringList>

namespace sharedTexts {

@code@
}  // namespace sharedTexts
" @ONLY)
endfunction()

function(_brevina_cpp_literal text result)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${result} "QStringLiteral(\"${text}\")" PARENT_SCOPE)
endfunction()

function(_brevina_shared_texts_code object result)
  set(code "")
  string(JSON count LENGTH "${object}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${object}" ${i})
    string(JSON type TYPE "${object}" ${key})
    string(JSON value GET "${object}" ${key})
    if(type STREQUAL "OBJECT")
      _brevina_shared_texts_code("${value}" inner)
      string(APPEND code "namespace ${key} {\n${inner}}  // namespace ${key}\n")
    elseif(type STREQUAL "ARRAY")
      string(JSON lines LENGTH "${value}")
      math(EXPR lastLine "${lines} - 1")
      set(literals "")
      foreach(line RANGE ${lastLine})
        string(JSON text GET "${value}" ${line})
        _brevina_cpp_literal("${text}" literal)
        string(APPEND literals "${literal}, ")
      endforeach()
      string(APPEND code "inline QStringList ${key}() { return {${literals}}; }\n")
    else()
      _brevina_cpp_literal("${value}" literal)
      string(APPEND code "inline QString ${key}() { return ${literal}; }\n")
    endif()
  endforeach()
  set(${result} "${code}" PARENT_SCOPE)
endfunction()
