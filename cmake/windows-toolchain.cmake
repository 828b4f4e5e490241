# Cross-building for 64-bit Windows with Debian's MinGW-w64 compiler (the POSIX thread model,
# which std::thread and std::mutex need), against the libraries scripts/windows/deps built:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake \
#         -DSTRIVORA_WINDOWS_PREFIX=$(scripts/windows/deps) ...
# The prefix may come from the environment instead; CMake reads this file again for every
# check it compiles, and passes the variable on to those.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(STRIVORA_WINDOWS_TRIPLE x86_64-w64-mingw32)

if(NOT STRIVORA_WINDOWS_PREFIX AND DEFINED ENV{STRIVORA_WINDOWS_PREFIX})
  set(STRIVORA_WINDOWS_PREFIX "$ENV{STRIVORA_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STRIVORA_WINDOWS_PREFIX)

set(CMAKE_C_COMPILER ${STRIVORA_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${STRIVORA_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${STRIVORA_WINDOWS_TRIPLE}-windres)

# Libraries and headers come from the cross prefix and the compiler's own folder only, never
# from the build machine's /usr; programs (perl, msgfmt, the build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${STRIVORA_WINDOWS_TRIPLE} ${STRIVORA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Everything is linked statically: the program is one file that needs no DLL beside it.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

if(STRIVORA_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${STRIVORA_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  # With the libraries each static library needs in turn (Windows' own among them).
  set(PKG_CONFIG_ARGN --static CACHE STRING "")
  set(wxWidgets_CONFIG_EXECUTABLE "${STRIVORA_WINDOWS_PREFIX}/bin/wx-config" CACHE FILEPATH "")
endif()

# Test programs run under Wine on the build machine.
find_program(STRIVORA_WINE wine)
if(STRIVORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STRIVORA_WINE})
endif()
