# SPDX-License-Identifier: MIT
# The settings the desktop build (CMakeLists.txt) and the page build
# (web/CMakeLists.txt) share, included by both right after project().

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Warnings as errors, for the project's own checks (the Makefile turns it on);
# off by default so that a newer compiler's new warning cannot stop a build.
option(BREVINA_WERROR "Treat compiler warnings as errors" OFF)

set(BREVINA_HOME_PAGE "www.example.com" CACHE STRING
    "Home page address, without its scheme; the links open it with https://")

include(${CMAKE_CURRENT_LIST_DIR}/BrevinaWarnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/BrevinaVersionedFile.cmake)

# brevina_version: the version as BREVINA_VERSION in brevina_version.h, for
# whatever prints it (--version) or checks it (the tests).
configure_file(${CMAKE_CURRENT_LIST_DIR}/brevina_version.h.in ${PROJECT_BINARY_DIR}/version/brevina_version.h @ONLY)
add_library(brevina_version INTERFACE)
target_include_directories(brevina_version INTERFACE ${PROJECT_BINARY_DIR}/version)
