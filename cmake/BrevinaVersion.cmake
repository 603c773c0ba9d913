# SPDX-License-Identifier: MIT
# The program's version, read before project() by the desktop build
# (CMakeLists.txt) and the page build (web/CMakeLists.txt). Everything else
# takes it from there: the manual pages, the package, the metainfo file and
# brevina_version.h (cmake/BrevinaSettings.cmake).
set(brevinaVersion 1.0.0.0)
