# SPDX-License-Identifier: MIT
# The hardening that Debian gives its own packages (dpkg-buildflags): the stack
# protector on every function with arrays or address-taken locals, checked
# string and memory functions, a read-only relocation table bound at start,
# and position-independent executables. It is on in every optimised build,
# which includes the package; not in Debug builds, where _FORTIFY_SOURCE has
# no effect and glibc warns about it, nor under the sanitizers, which check
# the same faults themselves and clash with the checked functions.
option(BREVINA_HARDENING "Build with the hardening flags of Debian's packages" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(BREVINA_HARDENING AND NOT (BREVINA_SANITIZE OR BREVINA_FUZZ))
  set(optimised "$<NOT:$<CONFIG:Debug>>")
  add_compile_options(
    "$<${optimised}:-fstack-protector-strong>"
    "$<${optimised}:-Wformat;-Werror=format-security>"
    "$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  # RELRO is for ELF; a Windows program (make windows) gets address space
  # randomisation and no-execute data from the linker's defaults instead,
  # and its stack protector from libssp, which the flag links in.
  if(WIN32)
    add_link_options("$<${optimised}:-fstack-protector-strong>")
  else()
    add_link_options("$<${optimised}:-Wl,-z,relro,-z,now>")
  endif()
endif()

# The programs find Qt where the system keeps it: no RUNPATH pointing next to
# the installed binary, which a package must not have.
set(CMAKE_SKIP_INSTALL_RPATH ON)
